#include "engine/render/screen.h"

#include <glm/common.hpp>

#include "engine/core/slot.h"

namespace engine {
namespace {

struct ScreenState {
  glm::ivec2 size{1280, 720};
  float dpi = 96;
};

}  // namespace

glm::ivec2 Screen::Size() { return Slot<ScreenState>().size; }
float Screen::Dpi() { return Slot<ScreenState>().dpi; }
void Screen::SetSize(glm::ivec2 size) { Slot<ScreenState>().size = glm::max(size, 1); }
void Screen::SetDpi(float dpi) { Slot<ScreenState>().dpi = dpi; }

}  // namespace engine
