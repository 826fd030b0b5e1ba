#pragma once

#include <string>

#include "ads/core/ad_status.h"
#include "engine/core/ref.h"

namespace ads {

/// MAX's medium rectangle. It is made once, in the centre of the screen, and then only shown and hidden.
class MaxMrec : public engine::Object {
 public:
  void SetUnitId(std::string_view id) { _unitId = id; }
  AdEvent Status() const { return _status.Get(); }
  void Show();
  void Hide();

 private:
  bool HasUnit() const;
  void Init();
  void Load();

  AdStatus _status{AdType::Mrec, AdMediation::MAX};
  std::string _unitId;
  bool _isInit = false;
  bool _isReady = false;
};

}  // namespace ads
