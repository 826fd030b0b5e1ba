#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace editor {

/// A small picture of `view` without the `hidden` renderers and without any canvas. All is left as it was found.
engine::Picture TakeThumbnail(engine::Camera& camera, const engine::Rect& view, std::vector<engine::Renderer*> hidden);

}  // namespace editor
