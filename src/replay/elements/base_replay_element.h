#pragma once

#include <memory>
#include <vector>

#include "data/records/replay.h"
#include "engine/scene/component.h"

namespace replay {

/// Tells the recorder which numbers of its node to sample.
class BaseReplayElement : public engine::Component {
 public:
  /// Shared, because a recording outlives what is destroyed during the ride.
  using Curves = std::shared_ptr<std::vector<data::ReplayCurve>>;

  /// Makes the curves; called once, when this element joins a recording.
  virtual void PrepareToRecord() {}
  void AddKey(float time);
  const Curves& GetCurves() const { return _curves; }

 protected:
  /// `type` and `property` are stored in the file, and playback finds the channel by them.
  void AddCurve(std::string_view type, std::string_view property, std::function<float()> read);

 private:
  Curves _curves = std::make_shared<std::vector<data::ReplayCurve>>();
};

}  // namespace replay
