/*
 * Fits MAX to the shared full-screen flow, with the type given to the constructor choosing the
 * format.
 */
#pragma once

#include <string>

#include "ads/networks/full_screen_format.h"

namespace ads {

struct MaxError;

/// MAX's interstitial or rewarded video.
class MaxFormat : public FullScreenFormat {
 public:
  explicit MaxFormat(AdType type) : FullScreenFormat(type, AdMediation::MAX) {}

  // Has to come before Init, which returns early while the id is empty.
  void SetUnitId(std::string_view id) { _unitId = id; }
  void Init() override;
  void Load() override;
  bool IsReady() const override;

 private:
  void Display() override;
  void Attach();
  void LogWaterfall(const MaxError& error) const;

  std::string _unitId;
};

}  // namespace ads
