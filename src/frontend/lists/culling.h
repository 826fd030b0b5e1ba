#pragma once

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace frontend {

/// The stretch of the screen's x axis, in pixels, in which the middle of a row's entry is worth drawing.
struct SightRange {
  static SightRange For(float entryWidth);
  bool Contains(float x) const { return left < x && x <= right; }

  float left;
  float right;
};

/// Keeps `content` switched off while its entry is beyond either side of the screen, and on otherwise.
void CullEntry(engine::RectTransform& entry, engine::Node& content);

}  // namespace frontend
