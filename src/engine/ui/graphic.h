#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A widget that shows something in a colour.
class Graphic : public Widget {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// Whether it takes the pointer, even where it is transparent.
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

  void Describe(Fields& fields) override {
    fields.Add("color", _color);
    fields.Add("blocksPointer", _blocksPointer);
  }
  PointerUse UseOfPointer() const override { return _blocksPointer ? PointerUse::Takes : PointerUse::Ignores; }

 private:
  Color _color = kWhite;
  bool _blocksPointer = true;
};

}  // namespace engine
