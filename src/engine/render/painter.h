#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Batch;

/// Where and how the next things are drawn. What to draw is in draw_shapes.h, draw_sprites.h and text/text_layout.h.
/// Things appear in the order of the calls, and only a change of the clip costs a draw call.
class Painter {
 public:
  Painter(Batch& batch, glm::ivec2 size);

  /// Of the target, in pixels. A capture may differ from the screen.
  glm::vec2 Size() const { return _size; }

  /// Maps the coordinates of the drawing calls to the target's pixels (from its bottom left corner, y up).
  void SetTransform(const Transform& toPixels) { _toPixels = toPixels; }
  const Transform& ToPixels() const { return _toPixels; }
  /// The length on the target of one unit along each axis.
  glm::vec2 PixelsPerUnit() const { return {glm::length(_toPixels.x), glm::length(_toPixels.y)}; }
  bool IsUpright() const { return _toPixels.x.y == 0 && _toPixels.y.x == 0; }

  /// Until the matching `PopClip`, draws only within `area` (under the current transform) and the clips before it.
  void PushClip(const Rect& area);
  void PopClip();
  /// In pixels: all that can be seen.
  const Rect& Clip() const { return _clips.back(); }
  /// False if nothing within `area` (under the current transform) can be seen.
  bool IsVisible(const Rect& area) const;

  /// Sets every pixel of the target.
  void Clear(const Color& color);

  Batch& Output() { return _batch; }

 private:
  Batch& _batch;
  glm::vec2 _size;
  Transform _toPixels;
  std::vector<Rect> _clips;  ///< In pixels; the first is the whole target.
};

}  // namespace engine
