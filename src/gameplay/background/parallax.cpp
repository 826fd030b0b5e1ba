/*
 * Notes where the piece and the camera are at the start, and from then on places the piece by how
 * far the camera has moved and zoomed since. Each frame is worked out from those origins, so no
 * error builds up.
 */
#include "gameplay/background/parallax.h"

namespace gameplay {

void Parallax::Describe(engine::Fields& fields) {
  fields.Add("strength", _strength);
  fields.Add("zCoeff", _zCoeff);
}

void Parallax::Start() {
  _originPosition = GetNode().Position();
  _originScale = GetNode().LocalScale();
  _camera = engine::Camera::Main();
  if (!_camera) return;
  _cameraOriginOrtho = _camera->OrthographicSize();
  _cameraOriginPosition = _camera->GetNode().Position2();
}

void Parallax::LateUpdate() {
  const engine::Camera* view = _camera;  // Looked up once: the background has hundreds of pieces.
  if (!view) return;
  const float zoom = view->OrthographicSize() / _cameraOriginOrtho - 1;
  // An original camera size of 0 makes the division infinite or NaN, which must not reach the
  // node.
  if (!std::isfinite(zoom)) return;
  const glm::vec2 camera = view->GetNode().Position2();
  // At strength 0.5, a camera that has moved by 10 carries the piece along by 5.
  const glm::vec2 carried = glm::vec2(_originPosition) + (camera - _cameraOriginPosition) * _strength;
  // Zooming also moves the piece along its line from the camera. If the view doubles, zoom is 1,
  // and at strength 0.5 both its distance from the camera and its scale grow by 1.5.
  const glm::vec2 position = carried + (carried - camera) * zoom * _strength;
  GetNode().SetPosition(glm::vec3(position, _originPosition.z + _strength * _zCoeff));
  GetNode().SetLocalScale(_originScale * (1 + zoom * _strength));
}

}  // namespace gameplay
