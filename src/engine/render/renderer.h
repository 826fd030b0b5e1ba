#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Something tinted that cameras draw. Larger z is farther; at equal z, what was enabled later is in front.
class Renderer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }

  /// In the world.
  virtual Rect Bounds() const = 0;
  /// The painter's transform maps the world to the target; it may be left changed.
  virtual void Draw(Painter& painter) const = 0;

  /// Every renderer that is active and enabled, in the order in which they became so.
  static const std::vector<Ref<Renderer>>& AllEnabled();

 private:
  Color _color;
  bool _isListed = false;
};

}  // namespace engine
