/*
 * Keeps the size and dpi of the drawing area in one shared slot, which StartService starts before
 * it stores the first size, and reads a size from text.
 */
#include "engine/render/screen.h"

#include <glm/common.hpp>

#include "engine/core/slot.h"
#include "engine/core/text.h"

namespace engine {
namespace {

struct ScreenState {
  glm::ivec2 size{1280, 720};
  float dpi = 96;
};

}  // namespace

glm::ivec2 Screen::Size() { return Slot<ScreenState>().size; }
float Screen::Dpi() { return Slot<ScreenState>().dpi; }
// Both sides are raised to at least 1, so Aspect has no zero height to divide by.
void Screen::SetSize(glm::ivec2 size) { Slot<ScreenState>().size = glm::max(size, 1); }
void Screen::SetDpi(float dpi) { Slot<ScreenState>().dpi = dpi; }

void Screen::StartService(glm::ivec2 size) {
  StartSlot<ScreenState>();
  SetSize(size);
}

std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
  constexpr int kLongestSide = 16384;
  const std::vector<std::string_view> sides = Split(text, 'x');
  if (sides.size() != 2) return {};
  // A side that is no number becomes 0, and so falls to the same range check.
  const glm::ivec2 size(ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0));
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) return {};
  return size;
}

}  // namespace engine
