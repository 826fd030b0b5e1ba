/*
 * Reports what the labels on the overlay read, and which of them overflow or have shrunk. The
 * queries share one filter for visible labels and run it anew on each call, so an answer holds for
 * that moment alone. Comparable() gives both sides of a comparison the same form.
 */
#include "pilot/texts.h"

#include <fmt/format.h>

#include "engine/core/slot.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/overlay.h"

namespace pilot {
namespace {

/// Canvas units.
constexpr float kSizeTolerance = 0.05f;

std::vector<engine::Label*> VisibleLabels() {
  std::vector<engine::Label*> labels;
  for (const engine::Overlay::Item& item : engine::Slot<engine::Overlay>().Items()) {
    auto* label = dynamic_cast<engine::Label*>(item.widget.Get());
    // The label's own alpha and the item's tint multiply, so either one at zero hides the text.
    if (!label || label->Text().empty() || label->Alpha() * item.appearance.tint.a <= 0) continue;
    // A label scrolled wholly out of its clip is left out, but one that is partly cut still
    // counts.
    if (item.IsInView() && item.ScreenArea().Overlaps(item.appearance.clip)) labels.push_back(label);
  }
  return labels;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const engine::Label* label : VisibleLabels()) texts.push_back(label->PlainText());
  return texts;
}

bool IsTextVisible(std::string_view part) {
  const std::string wanted = Comparable(part);
  // An empty `part` is found in any text, so it asks whether there is a visible label at all.
  return std::ranges::any_of(VisibleTexts(),
                             [&](const std::string& text) { return Comparable(text).find(wanted) != text.npos; });
}

std::vector<std::string> OverflowingTexts() {
  std::vector<std::string> texts;
  for (engine::Label* label : VisibleLabels()) {
    if (!label->Fits()) texts.push_back(label->PlainText());
  }
  return texts;
}

std::vector<std::string> TextsSmallerThan(float size) {
  std::vector<std::string> texts;
  for (engine::Label* label : VisibleLabels()) {
    // In the units of its rectangle, which are the canvas's: what the text rests at, whatever a tween scales it by.
    const float shown = label->FontSize();
    // For a size of 20, a label at 19.96 passes, while one at 19.9 is listed with "(19.9)" after
    // its text.
    if (shown < size - kSizeTolerance) texts.push_back(fmt::format("{} ({:.1f})", label->PlainText(), shown));
  }
  return texts;
}

std::string Comparable(std::string_view text) {
  // " Play\nNow " becomes "play now".
  return engine::ToLower(engine::ReplaceAll(engine::Trim(text), "\n", " "));
}

}  // namespace pilot
