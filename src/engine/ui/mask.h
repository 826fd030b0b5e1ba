#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Neither draws nor lets the pointer hit what is below its node and outside its rectangle.
class Mask : public Widget {
 public:
  void Affect(Appearance& appearance) override {
    appearance.clip = appearance.clip.Intersection(GetRect().ScreenArea());
  }
};

}  // namespace engine
