/*
 * Turns written notes into a stereo loop. Play splits the text into eighths and joins the held
 * ones, Sound renders each note of a chord into the left, right and room signals, and Mixdown lays
 * reverberation of the room signal over the other two. The constructor gives the signals their
 * full length, and AddAround carries whatever runs past the end back to the beginning.
 */
#include "sounds/music/band.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "sounds/dsp/filters.h"

namespace sounds {
namespace {

constexpr int kEighthsPerBar = 8;
constexpr double kSwing = 0.6;  ///< The share of a beat that its first eighth takes.

double HertzOf(std::string_view note) {
  if (note == "x") return 0;
  constexpr std::string_view kSemitones = "C D EF G A B";
  // The position in the string is the number of semitones above C, with blanks for the sharps: F#4
  // is 6 and gives 370 Hz, A4 is 9 and gives 440.
  const int semitone = int(kSemitones.find(note.front())) + (note[1] == '#');
  const int octave = note.back() - '0';
  return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0);
}

std::vector<std::string> Words(std::string_view notes) {
  std::vector<std::string> words;
  std::istringstream text{std::string(notes)};
  for (std::string word; text >> word;) {
    if (word != "|") {
      words.push_back(word);
    } else if (words.size() % kEighthsPerBar != 0) {
      throw std::invalid_argument("a bar is not eight eighths long in: " + std::string(notes));
    }
  }
  return words;
}

}  // namespace

Band::Band(double beatsPerMinute, int bars, Dice& dice) : _beatSeconds(60 / beatsPerMinute), _dice(dice) {
  _left = _right = _room = Signal(Samples(TimeOf(bars * kEighthsPerBar)));
}

void Band::Play(const Player& player, int firstBar, std::string_view notes) {
  const std::vector<std::string> words = Words(notes);
  // For "C4 - - E4" the first pass sounds C4 for three eighths, and the second starts at index 3.
  for (size_t start = 0, end = 1; start < words.size(); start = end++) {
    while (end < words.size() && words[end] == "-") ++end;
    if (words[start] != ".") Sound(player, words[start], firstBar * kEighthsPerBar + int(start), int(end - start));
  }
}

std::vector<Signal> Band::Mixdown() const {
  // These are copies, so the band can play on and be mixed again.
  std::vector<Signal> channels{_left, _right};
  AddAround(channels[0], Reverb(_room, 1.3, 1));
  AddAround(channels[1], Reverb(_room, 1.3, 1.09));
  return channels;
}

double Band::TimeOf(int eighth) const {
  const int beat = eighth / 2;
  // At 120 beats a minute, eighth 3 starts at 1.6 beats, or 0.8 s.
  return (beat + eighth % 2 * kSwing) * _beatSeconds;
}

void Band::Sound(const Player& player, std::string_view chord, int eighth, int eighths) {
  // Everyone comes in a moment after the loop's seam, which so lies in the quiet before the first beat.
  constexpr double kLeadIn = 0.03;
  const double start = TimeOf(eighth) + kLeadIn;
  const double seconds = TimeOf(eighth + eighths) - TimeOf(eighth);
  // The squares of cosine and sine add up to 1, so panning keeps the power: -1 is left only, 0
  // gives 0.71 on each side.
  const double angle = (player.pan + 1) * kTau / 8;
  std::istringstream notes{std::string(chord)};
  for (std::string name; std::getline(notes, name, '+');) {
    const Signal note = player.instrument(std::ldexp(HertzOf(name), player.octave), seconds, _dice);
    const double gain = _dice.Around(player.gain, 0.08) * (eighth % 2 == 0 ? 1 : 0.85);
    AddAround(_left, note, gain * std::cos(angle), start);
    AddAround(_right, note, gain * std::sin(angle), start);
    AddAround(_room, note, gain * player.echo, start);
  }
}

}  // namespace sounds
