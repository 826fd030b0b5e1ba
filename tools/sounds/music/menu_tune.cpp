/*
 * Scores a three-part tune as text patterns and has a `Band` play them. `Accompany` lays chords,
 * bass and drums under a section, and `MenuTune` adds the melody: verse, bridge, then the verse
 * again with more players. Every part goes to the same band at an absolute bar number, and the mix
 * is taken once all are in.
 */
#include "sounds/music/menu_tune.h"

#include "sounds/music/band.h"

namespace sounds {
namespace {

constexpr double kBeatsPerMinute = 126;
// Each pattern in a `Section` must fill this many bars, since sections start this far apart. Three
// sections make 24 bars, or 96 beats at four to the bar: 96 * 60 / 126 is about 45.7 s.
constexpr int kSectionBars = 8;

// Designated initializers must follow the order in which `Player` declares its fields; those left
// out take their defaults.
constexpr Player kMarimba{.instrument = Marimba, .gain = 0.62, .pan = -0.15, .echo = 0.16};
constexpr Player kLowMarimba{.instrument = Marimba, .gain = 0.26, .pan = -0.4, .echo = 0.12, .octave = -1};
constexpr Player kBells{.instrument = Bells, .gain = 0.13, .pan = 0.45, .echo = 0.3, .octave = 1};
constexpr Player kWhistle{.instrument = Whistle, .gain = 0.27, .pan = 0.1, .echo = 0.22};
constexpr Player kOrgan{.instrument = Organ, .gain = 0.2, .pan = 0.35, .echo = 0.14};
constexpr Player kBass{.instrument = Bass, .gain = 0.42};
constexpr Player kKick{.instrument = Kick, .gain = 0.5};
constexpr Player kSnare{.instrument = Snare, .gain = 0.36, .pan = 0.05, .echo = 0.12};
constexpr Player kHiHat{.instrument = HiHat, .gain = 0.17, .pan = -0.4};

// Holds views only, so the text must outlive it, as string literals do. Each bar, closed by `|`,
// has eight slots, and `+` joins the notes of a chord in one slot.
struct Section {
  std::string_view melody, chords, bass;
};

/// C, E7, F, G, C, A7, Dm and G, C.
constexpr Section kVerse{
    .melody = R"(E5 . G5 E5 . C5 D5 E5 | G#5 - . E5 . D5 B4 . | A5 . C6 A5 . F5 G5 A5  | G5 F5 E5 D5 B4 - . G4 |
                 E5 . G5 E5 . C5 D5 E5 | A5 - . G5 . E5 C#5 . | D5 F5 A5 F5 G5 . B4 D5 | C5 - . G4 C5 . . .    |)",
    .chords = R"(. G3+C4+E4 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 | . G#3+D4+E4 . G#3+D4+E4 . G#3+D4+E4 . G#3+D4+E4 |
                 . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 . A3+C4+F4 | . B3+D4+G4  . B3+D4+G4  . B3+D4+F4  . B3+D4+F4  |
                 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 | . G3+C#4+E4 . G3+C#4+E4 . G3+C#4+E4 . G3+C#4+E4 |
                 . A3+D4+F4 . A3+D4+F4 . G3+B3+F4 . G3+B3+F4 | . G3+C4+E4  . G3+C4+E4  G3+C4+E4 .  . .         |)",
    .bass = R"(C3 - G2 . C3 - G2 F2 | E2 - B2 . E2 - G#2 .  | F2 - C3 . F2 - A2 F#2 | G2 - D3 . G2 . A2 B2 |
               C3 - G2 . C3 - B2 A#2 | A2 - E2 . A2 - C#3 . | D3 - A2 . G2 - B2 .   | C3 - G2 . C2 - . G2  |)"};

/// F, Fm, C, A7, D7, D7, G, G7.
constexpr Section kBridge{
    .melody = R"(A5 - - C6 - - A5 F5   | G#5 - - C6 - - G#5 F5 | G5 - E5 G5 - - C6 B5   | A5 - - - . E5 G5 E5     |
                 F#5 - - A5 - - F#5 D5 | C6 - A5 F#5 - - A5 -  | B5 . A5 G5 . F#5 G5 . | G5 F5 E5 D5 C5 B4 A4 B4 |)",
    .chords = R"(A3+C4+F4  - . A3+C4+F4  - . A3+C4+F4  . | G#3+C4+F4 - . G#3+C4+F4 - . G#3+C4+F4 . |
                 G3+C4+E4  - . G3+C4+E4  - . G3+C4+E4  . | G3+C#4+E4 - . G3+C#4+E4 - . G3+C#4+E4 . |
                 A3+C4+F#4 - . A3+C4+F#4 - . A3+C4+F#4 . | A3+C4+F#4 - . A3+C4+F#4 - . A3+C4+F#4 . |
                 B3+D4+G4  - . B3+D4+G4  - . B3+D4+G4  . | B3+D4+F4  - . .         . . .         . |)",
    .bass = R"(F2 - A2 - C3 - A2 -  | F2 - G#2 - C3 - B2 - | C3 - G2 - E2 - G2 G#2 | A2 - C#3 - E3 - C#3 - |
               D3 - A2 - F#2 - A2 - | D2 - E2 - F2 - F#2 - | G2 - B2 - D3 - B2 -   | G2 - . . G2 . A2 B2   |)"};

void Accompany(Band& band, const Section& section, int firstBar) {
  band.Play(kOrgan, firstBar, section.chords);
  band.Play(kBass, firstBar, section.bass);
  const int lastBar = firstBar + kSectionBars - 1;
  // Stops before the last bar, which gets its own fill: from bar 8 this covers 8 to 14. Parity
  // comes from the absolute bar, so a section must start on an even one to open with the plain
  // pattern.
  for (int bar = firstBar; bar < lastBar; ++bar) {
    band.Play(kKick, bar, bar % 2 == 0 ? "x . . . x . . . |" : "x . . x x . . . |");
    band.Play(kSnare, bar, ". . x . . . x . |");
    band.Play(kHiHat, bar, bar % 2 == 0 ? "x x x x x x x x |" : "x x x x x x x - |");
  }
  band.Play(kKick, lastBar, "x . . . x . . . |");
  band.Play(kSnare, lastBar, ". . x . . x x x |");
  band.Play(kHiHat, lastBar, "x x x x x - - - |");
}

}  // namespace

std::vector<Signal> MenuTune(Dice& dice) {
  constexpr int kOpening = 0, kMiddle = kSectionBars, kReprise = 2 * kSectionBars;
  Band band(kBeatsPerMinute, 3 * kSectionBars, dice);

  Accompany(band, kVerse, kOpening);
  band.Play(kMarimba, kOpening, kVerse.melody);

  Accompany(band, kBridge, kMiddle);
  band.Play(kWhistle, kMiddle, kBridge.melody);
  band.Play(kLowMarimba, kMiddle, kBridge.melody);

  Accompany(band, kVerse, kReprise);
  // The melody returns doubled, with `octave` at -1 for one player and 1 for another.
  for (const Player& player : {kMarimba, kLowMarimba, kBells}) band.Play(player, kReprise, kVerse.melody);

  return band.Mixdown();
}

}  // namespace sounds
