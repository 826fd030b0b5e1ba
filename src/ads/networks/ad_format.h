#pragma once

#include "ads/core/ad_types.h"

namespace ads {

/// One network's supply of one kind of full-screen ad, as the fallback chains see it.
class AdFormat {
 public:
  /// Sets the format up, the first time, and loads an ad.
  virtual void Init() = 0;
  virtual bool IsInit() const = 0;
  virtual bool IsLoading() const = 0;
  virtual bool IsReady() const = 0;
  /// Answers the request whether or not an ad is ready.
  virtual void Show(AdRequest request) = 0;

 protected:
  ~AdFormat() = default;
};

}  // namespace ads
