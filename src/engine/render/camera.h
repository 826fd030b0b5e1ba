#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;
class Renderer;

/// An upright, orthographic view of the world, centred on its node.
class Camera : public Component {
 public:
  /// The one that was enabled last, which the screen shows; null if it has gone or is switched off.
  static Camera* Main();

  void Describe(Fields& fields) override;
  void OnEnable() override;

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  /// A camera that is not orthographic sees as much of the plane z = 0 as its field of view takes in from its depth.
  bool IsOrthographic() const { return _isOrthographic; }
  /// Degrees, from the bottom of the view to its top.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  const Color& BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
  float Aspect() const;

  glm::vec2 WorldToScreen(glm::vec2 point) const;
  glm::vec2 ScreenToWorld(glm::vec2 pixel) const;

  /// Clears the painter's target and draws the world on it.
  void Draw(Painter& painter) const;
  /// The world without any canvas, on a picture of that size.
  Picture Render(glm::ivec2 size) const;

 private:
  Transform ToPixels(glm::vec2 targetSize) const;

  struct Visible {
    float z;
    std::size_t order;
    const Renderer* renderer;
  };

  float _orthographicSize = 5;
  bool _isOrthographic = true;
  float _fieldOfView = 60;
  Color _backgroundColor = kBlack;
  mutable std::vector<Visible> _visible;  ///< Kept only for its memory.
};

}  // namespace engine
