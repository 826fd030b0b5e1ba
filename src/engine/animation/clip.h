#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

/// The properties of a node's own placement that a clip can drive. Its rotation is the quaternion of a turn about z.
namespace placement {
inline constexpr std::string_view kPositionX = "localPosition.x";
inline constexpr std::string_view kPositionY = "localPosition.y";
inline constexpr std::string_view kPositionZ = "localPosition.z";
inline constexpr std::string_view kRotationZ = "localRotation.z";
inline constexpr std::string_view kRotationW = "localRotation.w";
inline constexpr std::string_view kScaleX = "localScale.x";
inline constexpr std::string_view kScaleY = "localScale.y";
}  // namespace placement

/// Curves for the nodes below a `ClipPlayer`, and events along the way.
struct Clip {
  struct Track {
    std::string path;
    std::string property;  ///< One of `placement`, or a channel that a component of the node declares.
    Curve curve;
  };
  struct Cue {
    float time;
    std::function<void()> action;
  };

  std::vector<Track> tracks;
  std::vector<Cue> cues;  ///< Those of equal time keep their order.
};

}  // namespace engine
