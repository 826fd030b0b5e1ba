#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sounds/dsp/dice.h"
#include "sounds/dsp/signal.h"

namespace sounds {

enum class Kind {
  OneShot,  ///< Mono, from silence to silence.
  Loop,     ///< Mono and lossless, so that its last sample leads into its first.
  Music,    ///< A stereo loop, long enough to need compressing.
};

struct Recipe {
  std::string name;
  Kind kind;
  double peak;  ///< Balances the sounds against each other, so that a source's volume can stay at 1.
  std::function<std::vector<Signal>(Dice&)> synthesize;
};

/// Every sound of the game.
std::vector<Recipe> Catalogue();

/// The finished channels: centred on zero, at the recipe's level, and with clean ends.
std::vector<Signal> Render(const Recipe& recipe);

}  // namespace sounds
