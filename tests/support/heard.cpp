/*
 * Splits a stereo mix into its channels and works out loudness, peak, pitch and steepness from the
 * samples.
 */
#include "support/heard.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/device/audio_device.h"

namespace test {
namespace {

float RootMeanSquare(const std::vector<float>& wave) {
  // The start value 0.0 makes the sum a double.
  return float(std::sqrt(std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0) / double(wave.size())));
}

}  // namespace

void Heard::Append(const std::vector<float>& interleaved) {
  // Even positions go left, so each block has to begin with a left sample.
  for (size_t i = 0; i < interleaved.size(); ++i) (i % 2 == 0 ? left : right).push_back(interleaved[i]);
}

float Heard::Left() const { return RootMeanSquare(left); }

float Heard::Right() const { return RootMeanSquare(right); }

float Heard::Loudness() const { return std::hypot(Left(), Right()); }

float Heard::Peak() const {
  // A wave between -0.8 and 0.5 peaks at 0.8.
  return std::max({std::ranges::max(left), -std::ranges::min(left), std::ranges::max(right), -std::ranges::min(right)});
}

float Heard::Hertz() const {
  int rises = 0;
  // A pure tone rises through zero once a period, so 440 rises in one second of samples make 440
  // Hz.
  for (size_t i = 1; i < left.size(); ++i) rises += left[i - 1] < 0 && left[i] >= 0;
  return float(rises) * engine::AudioDevice::kLoopbackRate / float(left.size());
}

float Heard::SteepestStep() const {
  float steepest = 0;
  for (size_t i = 1; i < left.size(); ++i) steepest = std::max(steepest, std::abs(left[i] - left[i - 1]));
  return steepest;
}

}  // namespace test
