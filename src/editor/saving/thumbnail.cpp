/*
 * Borrows the scene's camera for one picture, then puts back its position, size and the renderers
 * it switched off.
 */
#include "editor/saving/thumbnail.h"

namespace editor {
namespace {

constexpr glm::ivec2 kThumbnailSize{480, 360};

}  // namespace

engine::Picture TakeThumbnail(engine::Camera& camera, const engine::Rect& view, std::vector<engine::Renderer*> hidden) {
  const glm::vec2 position = camera.GetNode().Position2();
  const float size = camera.OrthographicSize();
  // Renderers that were already off are dropped from the list, or the last loop would switch them
  // on.
  std::erase_if(hidden, [](const engine::Renderer* renderer) { return !renderer->Enabled(); });

  for (engine::Renderer* renderer : hidden) renderer->SetEnabled(false);
  camera.GetNode().SetPosition(view.Center());
  // The longer side decides: a view 12 wide and 6 high gives a size of 6. An empty view keeps the
  // camera's own size rather than 0.
  if (!view.IsEmpty()) camera.SetOrthographicSize(std::max(view.Width(), view.Height()) / 2);
  engine::Picture picture = camera.Render(kThumbnailSize);

  camera.SetOrthographicSize(size);
  camera.GetNode().SetPosition(position);
  for (engine::Renderer* renderer : hidden) renderer->SetEnabled(true);
  return picture;
}

}  // namespace editor
