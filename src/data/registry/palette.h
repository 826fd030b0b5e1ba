#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace data {

using ColorChangedDelegate = engine::Event<engine::Color>;

/// The colours that the player can choose from for one thing, and the one in use.
class Palette {
 public:
  static constexpr int kSize = 9;
  using Colors = std::array<engine::Color, kSize>;

  static const Colors kBackGround;
  static const Colors kGround;

  /// A stored index that is out of range gives the nearest colour.
  static engine::Color At(const Colors& colors, int storedIndex);

  explicit Palette(const Colors& colors) : _colors(colors) {}

  /// The colour in use, which is the one at `storedIndex` until another is set. Every read raises `OnChanged`.
  engine::Color Read(int storedIndex);
  void Set(engine::Color color);

  ColorChangedDelegate OnChanged;

 private:
  const Colors& _colors;
  engine::Color _current = engine::kTransparent;  ///< Transparent black: none has been taken yet.
};

}  // namespace data
