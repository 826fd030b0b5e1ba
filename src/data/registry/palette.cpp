/*
 * Holds the two fixed sets of colours and hands out the current one, raising an event each time.
 */
#include "data/registry/palette.h"

#include <algorithm>

namespace data {

using engine::Color;

const Palette::Colors Palette::kBackGround = {
    Color::FromBytes(200, 200, 200), Color::FromBytes(175, 200, 200), Color::FromBytes(150, 175, 200),
    Color::FromBytes(175, 175, 200), Color::FromBytes(200, 175, 200), Color::FromBytes(200, 175, 175),
    Color::FromBytes(200, 175, 150), Color::FromBytes(200, 200, 175), Color::FromBytes(175, 200, 175),
};

const Palette::Colors Palette::kGround = {
    Color::FromBytes(100, 100, 100), Color::FromBytes(75, 100, 100), Color::FromBytes(50, 75, 100),
    Color::FromBytes(75, 75, 100),   Color::FromBytes(100, 75, 100), Color::FromBytes(100, 75, 75),
    Color::FromBytes(100, 75, 50),   Color::FromBytes(100, 100, 75), Color::FromBytes(75, 100, 75),
};

// With 9 colours, a stored -1 gives index 0 and a stored 12 gives index 8.
Color Palette::At(const Colors& colors, int storedIndex) { return colors[std::clamp(storedIndex, 0, kSize - 1)]; }

Color Palette::Read(int storedIndex) {
  // `Set` runs even for an unchanged colour, which is what tells listeners of each read. The
  // stored index counts only while `_current` is still transparent.
  Set(_current == engine::kTransparent ? At(_colors, storedIndex) : _current);
  return _current;
}

void Palette::Set(Color color) {
  _current = color;
  OnChanged.Raise(color);
}

}  // namespace data
