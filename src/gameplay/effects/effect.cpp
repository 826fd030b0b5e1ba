/*
 * Writes bursts of particles as text, reads them back, and plays them on an emitter found by name.
 * The text is the strength followed by points, parted by underscores, with semicolons between the
 * axes. One bad piece rejects the whole text, so a damaged record shows nothing rather than half
 * an effect.
 */
#include "gameplay/effects/effect.h"

#include <fmt/core.h>

#include <span>

#include "engine/core/text.h"
#include "gameplay/effects/particles_manager.h"

namespace gameplay {
namespace {

bool ParseInto(std::string_view text, float& number) {
  // Text that is no number becomes NAN, so the one test below turns down both that and a written
  // infinity.
  number = engine::ParseNumber<float>(text).value_or(NAN);
  return std::isfinite(number);
}

bool ParseInto(std::string_view text, glm::vec3& point) {
  const std::vector<std::string_view> axes = engine::Split(text, ';');
  return axes.size() == 3 && ParseInto(axes[0], point.x) && ParseInto(axes[1], point.y) && ParseInto(axes[2], point.z);
}

}  // namespace

std::optional<Effect> Effect::Parse(std::string_view text) {
  const std::vector<std::string_view> items = engine::Split(text, '_');
  Effect effect;
  // A strength with no points after it is valid, and emits nothing.
  if (!ParseInto(items.front(), effect.strength)) return {};
  for (const std::string_view item : std::span(items).subspan(1)) {
    if (!ParseInto(item, effect.points.emplace_back())) return {};
  }
  return effect;
}

std::string Effect::ToString() const {
  std::string text = fmt::format("{}", strength);
  for (const glm::vec3 point : points) text += fmt::format("_{};{};{}", point.x, point.y, point.z);
  return text;
}

bool Effect::Show(std::string_view emitter) const {
  ParticleElement* element = ParticlesManager::Get(emitter);
  if (!element) return false;
  for (const glm::vec3 point : points) element->Emit(point, 0, strength);
  // Tells that the emitter exists, even if there were no points to emit at.
  return true;
}

void Effect::Show(std::string_view emitter, std::string_view text) {
  if (const std::optional<Effect> effect = Parse(text)) effect->Show(emitter);
}

}  // namespace gameplay
