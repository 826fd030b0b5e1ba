#include "engine/render/text/glyph.h"

#include "engine/render/device/batch.h"
#include "engine/render/painter.h"
#include "engine/render/text/font.h"

namespace engine {
namespace {

constexpr float kSmallestEm = 8;
constexpr float kLargestEm = 360;
constexpr float kOversampledBelow = 64;  ///< Small letters fall between pixels, and stay crisp if made finer.

/// The em, in pixels, to rasterise at. It goes in half octaves, so that a pulsing label needs few rasters.
int RasterEm(float drawnEm) {
  const float wanted = std::max(drawnEm, std::min(drawnEm * std::numbers::sqrt2_v<float>, kOversampledBelow));
  const float stepped = std::exp2(std::ceil(2 * std::log2(std::max(kSmallestEm, wanted))) / 2);
  return int(std::min(kLargestEm, stepped));
}

const AtlasRegion& Place(Batch& batch, const Glyph& glyph, int em, int outline) {
  const std::uint64_t variant = std::uint64_t(outline) << 48 | std::uint64_t(em) << 32 | glyph.code << 1 | glyph.bold;
  return batch.Image({nullptr, variant}, [&] { return Font::Get(glyph.bold).Rasterize(glyph.code, em, outline); });
}

/// Takes in one pixel of the clear margin, into which filtering spreads the edge.
void AddQuad(Batch& batch, const AtlasRegion& region, const Transform& rasterToPixels, Pixel color) {
  const Rect area = Rect{{0, 0}, region.size}.Grown(1);
  const int first = batch.NextVertex();
  for (const glm::vec2 corner : {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}) {
    batch.AddVertex(rasterToPixels.Point(corner + region.offset), color, region.Uv(corner / region.size));
  }
  batch.AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace

void DrawGlyphs(Painter& painter, std::span<const Glyph> glyphs, glm::vec2 corner, const GlyphCoat& coat) {
  if (coat.color.a <= 0) return;
  const Transform& toPixels = painter.ToPixels();
  const glm::vec2 scale = painter.PixelsPerUnit();
  const Pixel plain = Pixel::From(coat.color);
  // These change only with the size of the letters, which is mostly that of the whole text.
  float size = 0;
  int em = 0;
  int outline = 0;
  Transform rasterToPixels;
  for (const Glyph& glyph : glyphs) {
    if (glyph.code <= U' ' || glyph.size <= 0) continue;
    if (glyph.size != size) {
      size = glyph.size;
      em = RasterEm(size * std::max(scale.x, scale.y));
      const float pixel = size / float(em);
      outline = coat.outlineWidth > 0 ? std::clamp(RoundToInt(coat.outlineWidth / pixel), 1, em / 2) : 0;
      rasterToPixels = toPixels * Transform::From({0, 0}, 0, glm::vec2(pixel));
    }
    const AtlasRegion& region = Place(painter.Output(), glyph, em, outline);
    if (region.size.x == 0) continue;

    rasterToPixels.origin = toPixels.Point(corner + glyph.pen);
    if (painter.IsUpright()) rasterToPixels.origin.y = std::round(rasterToPixels.origin.y);  // A crisp baseline.
    const bool tagged = coat.usesTaggedColors && glyph.color;
    const Pixel color = tagged ? Pixel::From(glyph.color->WithAlpha(glyph.color->a * coat.color.a)) : plain;
    AddQuad(painter.Output(), region, rasterToPixels, color);
  }
}

}  // namespace engine
