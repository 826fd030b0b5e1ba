/*
 * Lists the game's sounds as recipes and renders them. Tables of effects, cries and motors become
 * recipes by binding each entry to the function that synthesizes it, and no sound is computed
 * until Render() is called. Render() seeds the dice with the recipe's name, synthesizes the
 * channels, cleans each according to its kind and scales them together to the recipe's peak. A
 * name is therefore also a seed: renaming a sound changes its chance.
 */
#include "sounds/catalogue.h"

#include <algorithm>

#include "sounds/dsp/filters.h"
#include "sounds/effects/explosions.h"
#include "sounds/effects/impacts.h"
#include "sounds/effects/interface.h"
#include "sounds/effects/machines.h"
#include "sounds/effects/voice.h"
#include "sounds/music/menu_tune.h"

namespace sounds {
namespace {

// The place in the table gives the name, from "Ouch1" on. An entry put in between renames those
// after it, and so changes their dice too.
constexpr Cry kOuches[] = {{0.36, 250, kAh, kAh, kOo},
                           {0.22, 190, kUh, kUh, kOh},
                           {0.27, 215, kOo, kOh, kOo},
                           {0.32, 290, kUh, kAa, kAh},
                           {0.34, 310, kAh, kAh, kEe}};
constexpr Cry kScreams[] = {{1.9, 470, kOo, kAh, kAh}, {1.6, 540, kEe, kAa, kAh}, {2.1, 410, kOo, kAh, kOh}};

/// A mono effect. With several variants, they are named from "Name1" on.
struct Effect {
  const char* name;
  int variants;
  // The largest sample of the finished sound, whatever level `synthesize` returns.
  double peak;
  Signal (*synthesize)(Dice&);
};

constexpr Effect kOneShots[] = {
    {"BodyHit", 5, 0.7, BodyHit},  {"BoneCrack", 4, 0.75, BoneCrack}, {"Crash", 4, 0.75, VehicleCrash},
    {"WoodHit", 3, 0.55, WoodHit}, {"MetalHit", 3, 0.5, MetalHit},    {"BrickHit", 3, 0.5, BrickHit},
    {"BallHit", 3, 0.6, BallHit},  {"ArrowShot", 1, 0.5, ArrowShot},  {"ArrowHit", 1, 0.6, ArrowHit},
    {"Blast", 3, 0.74, Blast},     {"Firework", 1, 0.7, Firework},    {"RocketLaunch", 1, 0.6, RocketLaunch},
    {"Click", 1, 0.35, Click},     {"Coins", 1, 0.35, Coins}};

constexpr Effect kLoops[] = {{"Thruster", 1, 0.4, Thruster},
                             {"SawIdle", 1, 0.18, SawIdle},
                             {"SawCutting", 1, 0.35, SawCutting},
                             {"Fan", 1, 0.3, Fan},
                             {"Steam", 1, 0.2, Steam}};

const std::pair<const char*, Motor> kMotors[] = {
    {"EngineMoped",
     {.firings = {0}, .cyclesPerSecond = 38, .exhaustHertz = 210, .exhaustDecay = 0.008, .clatter = 0.4}},
    {"EngineMotorbike",
     {.firings = {0, 0.41}, .cyclesPerSecond = 14, .exhaustHertz = 105, .exhaustDecay = 0.013, .clatter = 0.15}},
    {"EngineCar",
     {.firings = {0, 0.25, 0.5, 0.75},
      .cyclesPerSecond = 11,
      .exhaustHertz = 88,
      .exhaustDecay = 0.015,
      .clatter = 0.08}},
    {"EngineTruck",
     {.firings = {0, 0.16, 0.34, 0.5, 0.65, 0.84},
      .cyclesPerSecond = 5,
      .exhaustHertz = 62,
      .exhaustDecay = 0.022,
      .clatter = 0.35}}};

template <class Function>
Recipe Mono(std::string name, Kind kind, double peak, Function synthesize) {
  // The function is captured by value, since the recipe outlives this call. Its one signal becomes
  // the one channel.
  return {std::move(name), kind, peak, [synthesize](Dice& dice) { return std::vector<Signal>{synthesize(dice)}; }};
}

void AddVariants(std::vector<Recipe>& recipes, const Effect& effect, Kind kind) {
  for (int variant = 1; variant <= effect.variants; ++variant) {
    // Four variants of "Crash" become "Crash1" to "Crash4", while the single "Coins" keeps its
    // bare name. Variants share one function and differ by the dice that their names seed.
    const std::string number = effect.variants > 1 ? std::to_string(variant) : "";
    recipes.push_back(Mono(effect.name + number, kind, effect.peak, effect.synthesize));
  }
}

Signal Cleaned(const Signal& signal, Kind kind) {
  constexpr double kInaudible = 0.002;  // -54 dB below the peak.
  // Takes out a constant offset, which would waste headroom and click where a sound starts or
  // stops.
  const auto centred = [](const Signal& raw) { return HighPass(raw, 24); };
  // Loops and music leave here, because the trimming and fading below would break the join between
  // their last sample and their first.
  if (kind != Kind::OneShot) return Steady(signal, centred);
  // The codec smears an attack backwards in time; a moment of silence keeps that inside the file.
  Signal padded;
  // The order matters. Normalizing comes first, so that the floor is measured against the peak;
  // trimming comes before fading, so that the fade ends on the last sample kept. Starting at 0.004
  // seconds makes Add() put that much silence in front.
  Add(padded, Faded(Trimmed(Normalized(centred(signal)), kInaudible), 0.0005, 0.02), 1, 0.004);
  return padded;
}

}  // namespace

std::vector<Recipe> Catalogue() {
  std::vector<Recipe> recipes;
  for (const Effect& effect : kOneShots) AddVariants(recipes, effect, Kind::OneShot);
  for (const Effect& effect : kLoops) AddVariants(recipes, effect, Kind::Loop);
  for (int number = 0; const Cry& cry : kOuches) {
    // The cry is copied into the bound function, which leaves the dice as its one open argument.
    recipes.push_back(Mono("Ouch" + std::to_string(++number), Kind::OneShot, 0.5, std::bind_front(Ouch, cry)));
  }
  for (int number = 0; const Cry& cry : kScreams) {
    recipes.push_back(Mono("Scream" + std::to_string(++number), Kind::OneShot, 0.35, std::bind_front(Scream, cry)));
  }
  for (const auto& [name, motor] : kMotors) {
    // All motors share one peak, so they differ in character rather than in level.
    recipes.push_back(Mono(name, Kind::Loop, 0.28, std::bind_front(Engine, motor)));
  }
  // This one returns its channels itself, so it does not go through Mono().
  recipes.push_back({"MenuTune", Kind::Music, 0.8, MenuTune});
  return recipes;
}

std::vector<Signal> Render(const Recipe& recipe) {
  // Fresh dice for each call, so rendering a recipe again repeats the same chance.
  Dice dice(recipe.name);
  std::vector<Signal> channels = recipe.synthesize(dice);
  float peak = 0;
  for (Signal& channel : channels) {
    channel = Cleaned(channel, recipe.kind);
    // Measured after the cleaning, which changes levels, and over all channels at once: a gain for
    // each would shift the stereo balance.
    peak = std::max(peak, Peak(channel));
  }
  // With a common peak of 0.5 and a recipe's peak of 0.8, every channel is multiplied by 1.6.
  for (Signal& channel : channels) channel = Shaped(std::move(channel), recipe.peak / peak);
  return channels;
}

}  // namespace sounds
