#pragma once

#include "engine/render/draw_sprites.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite or, without one, a box that may be rounded, outlined, raised on a lip and shadowed.
class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  /// The part of it that is drawn, from 0 to 1.
  float FillAmount() const { return _fill.amount; }
  void SetFillAmount(float amount) { _fill.amount = Clamp01(amount); }
  void SetRadius(float radius) { _radius = radius; }
  /// The face stands on it; a caption is centred on the rest.
  float Lip() const { return _lip; }
  void SetOutline(float width, const Color& color);

  void Describe(Fields& fields) override;
  void Draw(Painter& painter, const Rect& area, const Color& tint) override;
  bool HidesArea(const Color& tint) const override;

 private:
  void DrawPicture(Painter& painter, const Rect& area, const Color& color) const;
  void DrawBox(Painter& painter, const Rect& area, const Color& tint) const;
  Rect FilledPart(Rect area) const;

  Sprite _sprite;
  bool _preserveAspect = true;
  std::optional<Insets> _borders;  ///< Of a sliced sprite, in its own units.
  float _borderScale = 1;
  Fill _fill;

  float _radius = 0;
  float _outline = 0;
  Color _outlineColor = kWhite;
  float _lip = 0;     ///< The height of a darker strip along the bottom.
  float _shadow = 0;  ///< How far it falls.
  Color _shadowColor{0, 0, 0, 0.25f};
};

}  // namespace engine
