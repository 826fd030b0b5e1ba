/*
 * Keeps a stack of clips in pixels. Each new clip is cut by the one below it, so the last entry
 * alone bounds the drawing, and a pop only has to hand the batch the entry beneath.
 */
#include "engine/render/painter.h"

#include "engine/render/device/batch.h"

namespace engine {

Painter::Painter(Batch& batch, glm::ivec2 size) : _batch(batch), _size(size), _clips{Rect{{0, 0}, _size}} {}

void Painter::PushClip(const Rect& area) {
  const Rect clip = _clips.back().Intersection(_toPixels.Bounds(area));
  _clips.push_back(clip.IsEmpty() ? Rect() : clip);
  _batch.SetClip(_clips.back());
}

void Painter::PopClip() {
  // Needs an earlier PushClip, since the first entry has to stay for `back()`.
  _clips.pop_back();
  _batch.SetClip(_clips.back());
}

bool Painter::IsVisible(const Rect& area) const {
  constexpr float kFringe = 1;
  return _toPixels.Bounds(area).Grown(kFringe).Overlaps(_clips.back());
}

void Painter::Clear(const Color& color) { _batch.Clear(Pixel::From(color)); }

}  // namespace engine
