#pragma once

#include "sounds/dsp/signal.h"

namespace sounds {

constexpr double kFlat = 0.707;  ///< The sharpness (Q) at which a filter does not ring.

Signal LowPass(Signal signal, const Curve& hertz, double sharpness = kFlat);
Signal HighPass(Signal signal, const Curve& hertz, double sharpness = kFlat);
/// Passes `hertz` itself unchanged.
Signal BandPass(Signal signal, const Curve& hertz, double sharpness);

/// The echoes alone, which fall by 60 dB in `seconds`. Two rooms of a slightly different `size` make a stereo pair.
Signal Reverb(const Signal& signal, double seconds, double size = 1);
/// The signal with the share `wet` of its echoes.
Signal InRoom(Signal signal, double seconds, double wet);

}  // namespace sounds
