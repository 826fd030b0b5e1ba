#pragma once

#include <functional>

#include "data/records/custom_level.h"

// Times are seconds of game time since the recording began. Paths are below the recorder's object.
namespace data {

struct ReplayKey {
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "ReplaySystem.Models.ReplayKey", .byValue = true};
  void ListMembers(framework::nrbf::Members& members);
  bool operator==(const ReplayKey&) const = default;

  float Time = 0;
  float Value = 0;
};

/// The samples of one property of one object.
class ReplayCurve {
 public:
  ReplayCurve() = default;
  ReplayCurve(std::string objectPath, std::string typeName, std::string propertyName, std::function<float()> getter);

  /// Samples the property. Only for a curve that was made with a getter.
  void AddKey(float time) { Keys.push_back({time, _getter()}); }

  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "ReplaySystem.Models.ReplayCurve",
                                                          .blankFirstSet = true};
  void ListMembers(framework::nrbf::Members& members);

  std::string ObjectPath;
  framework::nrbf::TypeReference Type;  ///< The property's component: "Engine.Transform", "VehicleWheel".
  std::string PropertyName;             ///< "localPosition.x", "_score".
  std::vector<ReplayKey> Keys;          ///< In order of time.

 private:
  std::function<float()> _getter;
};

/// A message that playback sends to an object.
struct ReplayEvent {
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "ReplaySystem.Models.ReplayEvent",
                                                          .blankFirstSet = true};
  void ListMembers(framework::nrbf::Members& members);
  bool operator==(const ReplayEvent&) const = default;

  float Time = 0;
  std::string ObjectPath;
  std::string MethodName;
  framework::nrbf::Boxed MethodParameter;  ///< None, a float or a text.
};

/// A recorded ride.
struct Replay {
  /// A ride on a player-made level keeps a copy of it, without the thumbnail, so it outlives later edits.
  explicit Replay(const data::CustomLevel* customLevel = nullptr);

  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "ReplaySystem.Models.Replay", .blankFirstSet = true};
  void ListMembers(framework::nrbf::Members& members);

  std::vector<ReplayCurve> Curves;
  std::vector<ReplayEvent> Events;  ///< In order of arrival.
  std::optional<data::CustomLevel> CustomLevel;
};

}  // namespace data
