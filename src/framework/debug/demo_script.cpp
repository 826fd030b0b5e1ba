/*
 * Draws a filled rectangle with a caption near the top of the screen whenever the overlays are
 * drawn.
 */
#include "framework/debug/demo_script.h"

#include "engine/render/draw_shapes.h"
#include "engine/render/drawing.h"
#include "engine/render/painter.h"

namespace framework {
namespace {

constexpr glm::vec2 kAreaSize{200, 30};  ///< Pixels, like the next.
constexpr float kGapAbove = 50;

}  // namespace

void DemoScript::Awake() { engine::Drawing::Overlays().Subscribe(this, &DemoScript::Draw); }

void DemoScript::Draw(engine::Painter& painter) {
  // The subscription outlasts a disabling, so the state is checked at each draw.
  if (!IsActiveAndEnabled()) return;
  // A width of 801 gives 400 - 100 = 300, a whole pixel.
  const glm::vec2 corner{std::floor(painter.Size().x / 2) - kAreaSize.x / 2,
                         painter.Size().y - kGapAbove - kAreaSize.y};
  painter.SetTransform({});
  engine::FillRect(painter, {corner, corner + kAreaSize}, _guiSkin.background);
  _text.Set("Click Here", {.size = _guiSkin.fontSize}, kAreaSize);
  _text.Draw(painter, corner, {.color = _guiSkin.textColor});
}

}  // namespace framework
