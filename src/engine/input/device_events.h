#pragma once

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {

/// Passes a mouse, touch or keyboard event on to the run's `InputState`, and ignores any other. `windowSize` is in the
/// window's own units, which on a dense display are larger than the screen's pixels.
void FeedInput(const SDL_Event& event, glm::vec2 windowSize);

}  // namespace engine
