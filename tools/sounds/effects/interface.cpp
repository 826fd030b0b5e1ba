/*
 * Makes a short rising blip with a tick of noise, and a run of six metallic rings in a room.
 */
#include "sounds/effects/interface.h"

#include "sounds/dsp/filters.h"
#include "sounds/dsp/sources.h"

namespace sounds {

Signal Click(Dice& dice) {
  Signal click = Shaped(Sine(0.11, Glide(480, 900, 0.012)), Strike(0.002, 0.013));
  Add(click, Burst(3000, 1.2, 0.002, dice), 0.25);
  return click;
}

Signal Coins(Dice& dice) {
  constexpr Mode kCoin[] = {{1, 1, 0.075}, {1.73, 0.4, 0.05}, {2.33, 0.45, 0.04}, {3.91, 0.2, 0.02}};
  constexpr double kRisingChord[] = {1568, 2093, 2637, 2349, 2637, 3136};
  Signal coins;
  double at = 0;
  for (double hertz : kRisingChord) {
    Add(coins, Ring(hertz, kCoin), dice.Between(0.6, 1), at);
    Add(coins, Burst(6000, 1, 0.002, dice), 0.25, at);
    // The gaps are shorter than a ring, so the notes overlap; the last starts 0.2 to 0.35 s after
    // the first.
    at += dice.Between(0.04, 0.07);
  }
  return InRoom(coins, 0.5, 0.12);
}

}  // namespace sounds
