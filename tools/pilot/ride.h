#pragma once

#include <string>
#include <vector>

#include "pilot/pilot.h"

namespace pilot {

/// What to ride with, owned or not. An empty name stands for the game's own choice.
struct RidePlan {
  std::string level;
  std::string vehicle;
  std::string doll;
  int pose = 0;
  float power = 1;
  std::vector<std::string> props;  ///< For each placeholder in turn.
  std::string sheet;               ///< Where to write a picture of twelve moments, if anywhere.
};

/// Options that start the game in its game scene, with the plan's choices made.
Options AtTheStart(Options options, const RidePlan& plan);
/// Launches the ride that `pilot` stands before, and follows it to its settlement or for two minutes.
engine::Value Ride(Pilot& pilot, const RidePlan& plan);
/// Both.
engine::Value Ride(const Options& options, const RidePlan& plan);

/// The levels, vehicles, characters and props of the running game.
engine::Value ListContent();

}  // namespace pilot
