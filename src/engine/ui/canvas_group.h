#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades its node and all below it as one, and can let the pointer through them.
class CanvasGroup : public Widget {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  bool BlocksPointer() const { return _blocksPointer; }
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

  void Describe(Fields& fields) override {
    fields.Add("alpha", _alpha);
    fields.Add("blocksPointer", _blocksPointer);
  }
  void Affect(Appearance& appearance) override {
    appearance.tint.a *= _alpha;
    appearance.blocksPointer &= _blocksPointer;
  }

 private:
  float _alpha = 1;
  bool _blocksPointer = true;
};

}  // namespace engine
