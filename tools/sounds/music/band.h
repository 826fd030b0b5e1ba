#pragma once

#include <string_view>
#include <vector>

#include "sounds/music/instruments.h"

namespace sounds {

/// An instrument and its place in the mix.
struct Player {
  Instrument instrument;
  double gain;
  double pan = 0;   ///< -1 is left, 1 right.
  double echo = 0;  ///< The share that is sent to the room.
  int octave = 0;   ///< Above what is written.
};

/// Records a stereo loop in four-four time with swung eighths, one player after another.
class Band {
 public:
  Band(double beatsPerMinute, int bars, Dice& dice);

  /// `notes` has one word for each eighth: a note ("F#4"), a chord ("C4+E4+G4"), "x" for a drum beat, "-" to hold the
  /// word before, or "." for a rest. A "|" closes a bar, and throws if that does not have eight words.
  void Play(const Player& player, int firstBar, std::string_view notes);

  /// The left and the right channel.
  std::vector<Signal> Mixdown() const;

 private:
  double TimeOf(int eighth) const;
  void Sound(const Player& player, std::string_view chord, int eighth, int eighths);

  double _beatSeconds;
  Dice& _dice;
  Signal _left, _right, _room;
};

}  // namespace sounds
