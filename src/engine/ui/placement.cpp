/*
 * Turns the short forms in which data gives a placement into a full `Placement`. The `ReadField`
 * overloads read a name or numbers into the fields that `WrittenPlacement::Describe` offers, and
 * `Complete` then derives what was left out from what is there.
 */
#include "engine/ui/placement.h"

#include "engine/core/text.h"

namespace engine {
namespace {

struct Side {
  std::string_view name;
  int axis;
  float fraction;
};
constexpr Side kSides[] = {{"left", 0, 0}, {"right", 0, 1}, {"bottom", 1, 0}, {"top", 1, 1}};

Anchor NamedAnchor(const Value& data) {
  const std::vector<std::string_view> words = Split(data.AsString(), '-');
  Anchor anchor;
  // Comes before the sides, wherever the word stands, because a side then collapses its own axis:
  // "bottom-stretch" ends with x from 0 to 1, y at 0 and the pivot at (0.5, 0).
  if (std::ranges::count(words, "stretch") > 0) anchor.span = {{0, 0}, {1, 1}};
  for (const std::string_view word : words) {
    const auto side = std::ranges::find(kSides, word, &Side::name);
    if (side != std::end(kSides)) {
      anchor.span.min[side->axis] = anchor.span.max[side->axis] = anchor.pivot[side->axis] = side->fraction;
    } else if (word != "stretch" && word != "center") {
      ThrowUnexpected("an anchor such as \"top-left\" or \"bottom-stretch\"", data);
    }
  }
  return anchor;
}

/// Four numbers as two pairs; fewer stand for both pairs.
void ReadPairs(const Value& data, glm::vec2& first, glm::vec2& second) {
  if (data.IsArray() && data.AsArray().size() == 4) {
    const Value::Array& numbers = data.AsArray();
    first = {numbers[0].AsFloat(), numbers[1].AsFloat()};
    second = {numbers[2].AsFloat(), numbers[3].AsFloat()};
  } else {
    ReadField(data, first, nullptr);
    second = first;
  }
}

}  // namespace

void ReadField(const Value& data, Insets& field, Node*) { ReadPairs(data, field.low, field.high); }

void ReadField(const Value& data, Anchor& field, Node*) {
  if (data.IsString()) {
    field = NamedAnchor(data);
  } else {
    // Numbers leave the anchor's pivot as it was.
    ReadPairs(data, field.span.min, field.span.max);
  }
}

void WrittenPlacement::Describe(Fields& fields) {
  fields.Add("anchor", anchor);
  fields.Add("pivot", pivot);
  fields.Add("size", size);
  fields.Add("position", position);
  fields.Add("margin", margin);
}

Placement WrittenPlacement::Complete() const {
  Placement placement;
  // With neither written, the default stays and fills the parent. A size alone ties the rectangle
  // to the parent's centre.
  if (anchor || size) placement.anchors = anchor.value_or(Anchor()).span;
  placement.pivot = pivot.value_or(anchor.value_or(Anchor()).pivot);
  // The pivot shares the margin out between the two sides. Across a full span 100 wide, with 10 on
  // the left, 30 on the right and the pivot at 0.5, this shifts by 5 - 15 = -10 and the loop
  // narrows by 40, which leaves 10 to 70.
  placement.position = position + margin.low * (1.f - placement.pivot) - margin.high * placement.pivot;
  placement.size = size.value_or(glm::vec2(0));
  for (int axis : {0, 1}) {
    if (placement.anchors.Size()[axis] > 0) placement.size[axis] -= margin.Total()[axis];
  }
  return placement;
}

}  // namespace engine
