#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Rules the whole view with upright lines through the node's position, equally thin at any zoom.
class GridRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(Painter& painter) const override;

  float CellSize() const { return _cellSize; }
  void SetCellSize(float size) { _cellSize = size; }

 private:
  float _cellSize = 1;   ///< In world units.
  float _lineWidth = 1;  ///< In pixels.
};

}  // namespace engine
