/*
 * Draws a sprite or a plain box in the graphic's colour times the tint handed down. Draw picks the
 * way: DrawPicture with a sprite, otherwise DrawBox, under a clip to FilledPart while the fill is
 * partial. HidesArea tells the overlay whether the box covers its whole rectangle opaquely, so it
 * has to keep in step with what DrawBox paints.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_shapes.h"

namespace engine {
namespace {

constexpr float kLipShade = 0.7f;

// The smaller scale wins, so the whole sprite fits: 200 by 100 in an area of 300 by 300 has the
// scales 1.5 and 3, and becomes 300 by 150, centred.
Rect Fitted(glm::vec2 size, const Rect& area) {
  const glm::vec2 scale = area.Size() / size;
  return Rect::FromCenter(area.Center(), size * std::min(scale.x, scale.y));
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("sprite", _sprite);
  fields.Add("preserveAspect", _preserveAspect);
  fields.Add("borders", _borders);
  fields.Add("borderScale", _borderScale);
  fields.Add("fillMethod", _fill.method);
  fields.Add("fillAmount", _fill.amount);
  fields.Add("fillReversed", _fill.reversed);
  fields.Add("radius", _radius);
  fields.Add("outline", _outline);
  fields.Add("outlineColor", _outlineColor);
  fields.Add("lip", _lip);
  fields.Add("shadow", _shadow);
  fields.Add("shadowColor", _shadowColor);
  fields.AddCall("SetFillAmount", this, &Image::SetFillAmount);
}

void Image::SetOutline(float width, const Color& color) {
  _outline = width;
  _outlineColor = color;
}

void Image::Draw(Painter& painter, const Rect& area, const Color& tint) {
  if (area.IsEmpty() || _fill.amount <= 0) return;
  if (_sprite) return DrawPicture(painter, area, GetColor() * tint);
  if (_fill.amount >= 1) return DrawBox(painter, area, tint);
  // A clip, not a smaller box, so that rounded corners and the outline keep the shape of the full
  // box and are cut off at the fill's edge.
  painter.PushClip(FilledPart(area));
  DrawBox(painter, area, tint);
  painter.PopClip();
}

// Rounded corners leave gaps and a partial fill leaves a part open. The outline needs no test, as
// it is drawn over the face.
bool Image::HidesArea(const Color& tint) const {
  return !_sprite && _radius <= 0 && _lip <= 0 && _fill.amount >= 1 && (GetColor() * tint).a >= 1;
}

void Image::DrawPicture(Painter& painter, const Rect& area, const Color& color) const {
  // Borders come first: a sliced sprite spans the whole area, and neither the aspect nor a partial
  // fill counts for it.
  if (_borders) {
    const Borders borders{_borders->low.x, _borders->low.y, _borders->high.x, _borders->high.y};
    return DrawSliced(painter, _sprite, area, borders, color, _borderScale);
  }
  const Rect shown = _preserveAspect ? Fitted(_sprite.Size(), area) : area;
  if (_fill.amount < 1) return DrawFilled(painter, _sprite, shown, _fill, color);
  DrawSprite(painter, _sprite, shown, color);
}

void Image::DrawBox(Painter& painter, const Rect& area, const Color& tint) const {
  const auto fill = [&](const Rect& part, const Color& color) {
    if (color.a <= 0) return;
    _radius > 0 ? FillRoundedRect(painter, part, _radius, color) : FillRect(painter, part, color);
  };
  const Color color = GetColor() * tint;
  const glm::vec2 fall{0, _shadow};
  // Under an opaque face, only the foot of the lip and the shadow shows: the rest would be drawn for nothing, and on
  // a software renderer every pixel drawn costs. Their upper corners stay under the face.
  const float foot = color.a >= 1 ? _lip + 2 * _radius : area.Height();
  // A layer never grows higher than the box. With a lip of 4 and a radius of 10, `foot` is 24: the
  // layer's upper corners lie between 14 and 24, where the face, whose lower corners end at 14,
  // covers them.
  const auto below = [&](glm::vec2 offset, float height) {
    return Rect{area.min + offset, {area.max.x + offset.x, area.min.y + offset.y + std::min(height, area.Height())}};
  };
  // From back to front: shadow, lip, face, outline. The shadow's alpha is multiplied by the box's,
  // so that both fade together.
  if (_shadow > 0) fill(below(-fall, foot + _shadow), _shadowColor.WithAlpha(_shadowColor.a * color.a));
  if (_lip > 0) fill(below({0, 0}, foot), color.Shaded(kLipShade));
  fill({area.min + glm::vec2(0, _lip), area.max}, color);
  if (_outline > 0) StrokeRoundedRect(painter, area, _radius, _outline, _outlineColor * tint);
}

// At an amount of 0.25, a box 200 wide misses 150: it keeps its left 50 or, reversed, its right
// 50. Vertical keeps the bottom or, reversed, the top.
Rect Image::FilledPart(Rect area) const {
  const int axis = _fill.method == FillMethod::Vertical ? 1 : 0;
  const float missing = area.Size()[axis] * (1 - _fill.amount);
  if (_fill.reversed) {
    area.min[axis] += missing;
  } else {
    area.max[axis] -= missing;
  }
  return area;
}

}  // namespace engine
