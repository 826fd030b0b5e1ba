/*
 * Layers short struck sounds into impacts and shots. The usual recipe is a Thump for weight, a
 * Ring of modes for the material and a Burst of noise for the surface, mixed with Add, driven
 * through Saturated and placed InRoom; the two arrow sounds stay without a room. Panel and Grit
 * supply the denser textures, sheet metal and debris. Pitches and timing are largely drawn from
 * the Dice, which is what makes variants differ.
 */
#include "sounds/effects/impacts.h"

#include "sounds/dsp/filters.h"
#include "sounds/dsp/sources.h"

namespace sounds {
namespace {

// Each entry is ratio, gain and decay, in the order of Mode's fields. Ring scales its result to a
// peak of 1, so doubling all the gains of a table changes nothing.
constexpr Mode kPlank[] = {{1, 1, 0.035}, {1.83, 0.8, 0.026}, {2.76, 0.7, 0.018}, {4.1, 0.5, 0.011}, {6.3, 0.3, 0.007}};
constexpr Mode kPipe[] = {{1, 0.7, 0.13},   {1.012, 0.4, 0.15}, {2.32, 1, 0.11},   {2.76, 0.7, 0.12}, {4.25, 0.7, 0.08},
                          {5.4, 0.6, 0.07}, {6.63, 0.4, 0.05},  {8.93, 0.4, 0.04}, {13.3, 0.25, 0.02}};
constexpr Mode kStone[] = {{1, 1, 0.012}, {1.47, 0.8, 0.009}, {2.29, 0.7, 0.007}, {3.4, 0.5, 0.004}};
constexpr Mode kHollowBall[] = {{1, 1, 0.07}, {1.6, 0.6, 0.06}, {2.17, 0.4, 0.05}, {2.7, 0.25, 0.035}};
constexpr Mode kShard[] = {{1, 1, 0.025}, {1.56, 0.6, 0.018}, {2.3, 0.4, 0.012}};

/// Sheet metal has too many modes to list, and no two dents ring alike.
Signal Panel(double hertz, double decay, Dice& dice) {
  std::vector<Mode> modes(28);
  for (Mode& mode : modes) {
    // Equal steps of the exponent are equal musical intervals, so the modes do not crowd at the
    // top: 0.5 gives a ratio of 4.24.
    const double ratio = std::pow(18, dice.Between(0, 1));
    // A negative gain only flips the phase of a mode. High modes die sooner: at a ratio of 18 the
    // decay is divided by 2.4.
    mode = {ratio, dice.Between(-1, 1), dice.Around(decay, 0.5) / std::pow(ratio, 0.3)};
  }
  return Ring(hertz, modes);
}

/// Small pieces that keep falling after the blow.
Signal Grit(double hertz, double decay, Dice& dice) {
  const Signal clicks = Crackle(decay * 7, Glide(1800, 60, decay), dice);
  return Normalized(Shaped(BandPass(clicks, hertz, 1.5), Strike(0.002, decay)));
}

}  // namespace

Signal BodyHit(Dice& dice) {
  Signal hit = Thump(dice.Around(88, 0.22), 0.042);
  Add(hit, Burst(dice.Around(330, 0.3), 1.2, 0.03, dice), 0.8);
  Add(hit, Burst(Glide(dice.Around(1900, 0.3), 700, 0.02), 0.9, 0.011, dice), 0.6);
  // The low-pass has to follow the saturation, whose new overtones it trims.
  return InRoom(LowPass(Saturated(hit, 2.2), 6000), 0.25, 0.07);
}

Signal BoneCrack(Dice& dice) {
  // A few fibres give way, then the bone, then the splinters.
  constexpr double kSnaps[] = {0.35, 0.5, 1, 0.7, 0.35, 0.2};
  Signal crack;
  double at = 0;
  for (double strength : kSnaps) {
    Add(crack, Ring(dice.Between(900, 2300), kStone), strength * 0.5, at);
    Add(crack, Burst(dice.Between(2200, 4800), 0.9, 0.0035, dice), strength, at);
    // The comparison is exact because 1 is stored exactly. Only the main snap gets the deep thump,
    // and changing its strength in kSnaps would drop it.
    if (strength == 1) Add(crack, Thump(dice.Around(190, 0.2), 0.018), 0.45, at);
    at += dice.Between(0.007, 0.028);
  }
  Add(crack, Grit(dice.Around(2600, 0.25), 0.04, dice), 0.4, 0.02);
  return InRoom(Saturated(crack, 2.2), 0.25, 0.08);
}

Signal VehicleCrash(Dice& dice) {
  Signal crash = Thump(dice.Around(68, 0.15), 0.07);
  Add(crash, Burst(Glide(2600, 700, 0.08), 0.5, 0.07, dice), 0.9);
  double at = 0;
  for (double strength : {1.0, 0.7, 0.45, 0.25}) {
    Add(crash, Panel(dice.Between(170, 340), 0.1, dice), strength, at);
    Add(crash, Burst(dice.Between(900, 3000), 0.8, 0.014, dice), strength * 0.6, at);
    at += dice.Between(0.03, 0.1);
  }
  crash = Saturated(crash, 2.6);
  // Debris comes after the saturation, so the blows do not squash it.
  Add(crash, Grit(3400, 0.13, dice), 0.35);
  for (int shard = 0; shard < 12; ++shard) {
    const double lands = dice.Between(0.08, 0.7);
    // Later shards are quieter: the gain is 0.105 at 0.1 s and 0.021 at 0.7 s. It stays positive
    // as long as they land before 0.85 s.
    Add(crash, Ring(dice.Between(2400, 5600), kShard), 0.14 * (0.85 - lands), lands);
  }
  return InRoom(crash, 0.5, 0.12);
}

Signal WoodHit(Dice& dice) {
  Signal hit = Ring(dice.Between(190, 330), kPlank);
  Add(hit, Burst(dice.Around(1500, 0.2), 0.8, 0.006, dice), 0.6);
  Add(hit, Thump(110, 0.02), 0.4);
  return InRoom(Saturated(hit, 1.5), 0.25, 0.08);
}

Signal MetalHit(Dice& dice) {
  const double hertz = dice.Between(270, 480);
  Signal hit = Ring(hertz, kPipe);
  Add(hit, Panel(hertz * 0.8, 0.06, dice), 0.7);
  Add(hit, Burst(3600, 0.7, 0.005, dice), 0.5);
  return InRoom(Saturated(hit, 1.4), 0.4, 0.1);
}

Signal BrickHit(Dice& dice) {
  Signal hit = Ring(dice.Between(620, 1050), kStone);
  Add(hit, Burst(dice.Around(1300, 0.3), 0.6, 0.014, dice), 0.9);
  Add(hit, Thump(dice.Around(135, 0.15), 0.018), 0.6);
  Add(hit, Grit(dice.Around(3000, 0.2), 0.05, dice), 0.3, 0.008);
  return InRoom(Saturated(hit, 1.8), 0.25, 0.08);
}

Signal BallHit(Dice& dice) {
  Signal hit = Thump(dice.Around(125, 0.15), 0.05);
  Add(hit, Ring(dice.Around(520, 0.15), kHollowBall), 0.3);
  Add(hit, Burst(900, 1, 0.006, dice), 0.4);
  return InRoom(Saturated(hit, 1.5), 0.25, 0.08);
}

Signal ArrowShot(Dice& dice) {
  const Signal bowstring = Buzz(0.4, Glide(230, 150, 0.02), 1, 5000);
  Signal shot = Normalized(Shaped(LowPass(bowstring, Glide(4000, 300, 0.03)), Strike(0.001, 0.045)), 0.8);
  const Signal air = BandPass(Noise(0.42, dice), Through({{0, 1500}, {0.07, 4200}, {0.4, 1100}}), 3.5);
  Add(shot, Normalized(Shaped(air, Through({{0, 0}, {0.06, 1}, {0.16, 0.4}, {0.42, 0}}))), 0.8);
  Add(shot, Burst(2500, 1, 0.004, dice), 0.5);
  return shot;
}

Signal ArrowHit(Dice& dice) {
  Signal hit = Thump(150, 0.022);
  Add(hit, Ring(410, kPlank), 0.6);
  Add(hit, Burst(2800, 0.8, 0.006, dice), 0.8);
  // The band lies far above the buzz, so mainly harmonics near the 17th pass, heard as 30 to 42
  // pulses a second. The slow rolloff of 0.4 leaves the 17th a gain of 0.32; a sawtooth would
  // leave 0.06.
  const Signal shaft = BandPass(Buzz(0.7, Glide(30, 42, 0.2), 0.4, 3000), 520, 3);
  Add(hit, Normalized(Shaped(shaft, Strike(0.015, 0.1))), 0.45);
  return Saturated(hit, 1.6);
}

}  // namespace sounds
