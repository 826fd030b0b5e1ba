#include "engine/render/draw_sprites.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/render/artwork.h"
#include "engine/render/device/batch.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kSmallestRaster = 4;  ///< Pixels along the longer side.

/// A line of the grid that a sprite is drawn as: where it is drawn, and where it crosses the sprite (0 to 1).
struct Cut {
  float position;
  float source;
};

/// A sprite in the atlas, fine enough for the size at which it is drawn.
class Stamp {
 public:
  /// `unit` is the drawn size of one unit of the sprite.
  Stamp(Painter& painter, const Sprite& sprite, glm::vec2 unit, const Color& tint, Detail detail = Detail::Full)
      : _batch(painter.Output()),
        _toPixels(painter.ToPixels()),
        _pixelsPerUnit(painter.PixelsPerUnit()),
        _tint(Pixel::From(tint)) {
    const glm::vec2 wanted = glm::abs(unit) * _pixelsPerUnit;
    _region = Place(sprite.Source(), std::max(wanted.x, wanted.y), detail);
    _drawnPixel = unit * sprite.Size() / _region.size;
  }

  explicit operator bool() const { return _region.size.x > 0; }

  /// The first and last cut along an axis. They take in the clear margin, which smooths the edge; a sprite that is
  /// magnified would be blurred by that, and ends hard instead.
  std::array<Cut, 2> Ends(const Rect& area, int axis) const {
    constexpr float kMagnified = 1.25f;
    const float pixel = 1 / _region.size[axis];
    const float drawn = _drawnPixel[axis];
    if (std::abs(drawn) * _pixelsPerUnit[axis] > kMagnified) {
      return {{{area.min[axis], pixel / 2}, {area.max[axis], 1 - pixel / 2}}};
    }
    return {{{area.min[axis] - drawn, -pixel}, {area.max[axis] + drawn, 1 + pixel}}};
  }

  int AddVertex(Cut x, Cut y) const {
    return _batch.AddVertex(_toPixels.Point({x.position, y.position}), _tint, _region.Uv({x.source, y.source}));
  }

  void DrawGrid(std::span<const Cut> columns, std::span<const Cut> rows) const {
    const int width = int(columns.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (std::size_t column = 0; column < columns.size(); ++column) {
        const int vertex = AddVertex(columns[column], rows[row]);
        if (row > 0 && column > 0) _batch.AddQuad(vertex - width - 1, vertex - width, vertex, vertex - 1);
      }
    }
  }

 private:
  /// Scales go in powers of two: a zoom needs few rasters, and none is shrunk so far that filtering skips pixels. A
  /// raster may be drawn up to an eighth larger than it is, so that one drawn at a little over half a scale does not
  /// take four times the room that it needs: the level list's drawings and the world behind it did, which was more
  /// than the atlas holds. A picture that is shrunk from its own pixels goes in half octaves: those are thumbnails,
  /// which keep their size, and a whole octave would let a list of them take nearly twice the room that it needs.
  const AtlasRegion& Place(const std::shared_ptr<const Artwork>& artwork, float wanted, Detail detail) {
    constexpr float kMostMagnified = 1.125f;
    const glm::vec2 size = artwork->Bounds().Size();
    const float longest = std::max(size.x, size.y);
    const bool isBitmap = std::isfinite(artwork->FinestScale());
    const float steps = isBitmap ? 2 : 1;
    const float least = std::max(kSmallestRaster / longest, wanted / kMostMagnified);
    const float stepped = std::exp2(std::ceil(steps * std::log2(least)) / steps);
    const float largest = float(detail) * std::max(1.f, float(Screen::Height()) / 720);
    const float scale =
        std::min({stepped, artwork->FinestScale(), largest / longest, float(_batch.MaxImageSide()) / longest});
    const AtlasKey key{artwork.get(), std::bit_cast<std::uint32_t>(scale)};
    // Until it is in, a picture shows what lies under it, while a frame waits a little for a drawing.
    const auto priority = isBitmap ? ImageMaker::Priority::Later : ImageMaker::Priority::Urgent;
    return _batch.SlowImage(
        key,
        [artwork, scale] {
          Artwork::Raster raster = artwork->Rasterize(scale);
          if (raster.picture.Empty()) LogWarning("The picture \"{}\" is damaged", artwork->Path());
          return AtlasImage{.picture = std::move(raster.picture), .covered = raster.covered, .owner = artwork};
        },
        priority);
  }

  Batch& _batch;
  const Transform& _toPixels;
  glm::vec2 _pixelsPerUnit;
  Pixel _tint;
  AtlasRegion _region;
  glm::vec2 _drawnPixel;  ///< The drawn size of one pixel of the raster.
};

bool Shows(const Painter& painter, const Sprite& sprite, const Rect& area, const Color& tint) {
  return sprite && tint.a > 0 && area.Size().x != 0 && area.Size().y != 0 && painter.IsVisible(area);
}

Cut Between(const std::array<Cut, 2>& ends, float share) {
  return {glm::mix(ends[0].position, ends[1].position, share), glm::mix(ends[0].source, ends[1].source, share)};
}

/// A fan from the centre, through each corner that the sweep passes.
void DrawSector(Batch& batch, const Stamp& stamp, const Rect& area, const Fill& fill) {
  const auto addPoint = [&](glm::vec2 offset) {
    return stamp.AddVertex(Between(stamp.Ends(area, 0), 0.5f + offset.x),
                           Between(stamp.Ends(area, 1), 0.5f + offset.y));
  };
  const auto addRimPoint = [&](float turns) {
    const glm::vec2 direction = Direction(90 + turns * (fill.reversed ? 360.f : -360.f));
    return addPoint(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  const int center = addPoint({0, 0});
  int previous = addRimPoint(0);
  for (const float turns : {0.125f, 0.375f, 0.625f, 0.875f, 1.f}) {
    const int next = addRimPoint(std::min(turns, fill.amount));
    batch.AddTriangle(center, previous, next);
    previous = next;
    if (turns >= fill.amount) break;
  }
}

}  // namespace

void DrawSprite(Painter& painter, const Sprite& sprite, const Rect& area, const Color& tint, Detail detail) {
  if (!Shows(painter, sprite, area, tint)) return;
  const Stamp stamp(painter, sprite, area.Size() / sprite.Size(), tint, detail);
  if (stamp) stamp.DrawGrid(stamp.Ends(area, 0), stamp.Ends(area, 1));
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& area, const Borders& borders, const Color& tint,
                float borderScale) {
  if (!Shows(painter, sprite, area, tint)) return;
  const glm::vec2 size = sprite.Size();
  const glm::vec2 low = glm::clamp({borders.left, borders.bottom}, glm::vec2(0), size);
  const glm::vec2 high = glm::clamp({borders.right, borders.top}, glm::vec2(0), size);
  const glm::vec2 room = glm::abs(area.Size()) / (low + high);
  const float scale = std::min({borderScale, room.x, room.y});
  const Stamp stamp(painter, sprite, glm::vec2(scale), tint);
  if (!stamp) return;

  const auto cuts = [&](int axis) {
    const auto [first, last] = stamp.Ends(area, axis);
    // Without a border, the margin must not be stretched along with the middle.
    const float inset = std::abs(first.source) / 2;
    return std::array<Cut, 4>{{first,
                               {area.min[axis] + low[axis] * scale, std::max(low[axis] / size[axis], inset)},
                               {area.max[axis] - high[axis] * scale, 1 - std::max(high[axis] / size[axis], inset)},
                               last}};
  };
  stamp.DrawGrid(cuts(0), cuts(1));
}

void DrawFilled(Painter& painter, const Sprite& sprite, const Rect& area, const Fill& fill, const Color& tint) {
  if (!(fill.amount > 0) || !Shows(painter, sprite, area, tint)) return;
  const Stamp stamp(painter, sprite, area.Size() / sprite.Size(), tint);
  if (!stamp) return;
  if (fill.method == FillMethod::Radial) {
    DrawSector(painter.Output(), stamp, area, fill);
    return;
  }
  std::array ends = {stamp.Ends(area, 0), stamp.Ends(area, 1)};
  std::array<Cut, 2>& filled = ends[fill.method == FillMethod::Horizontal ? 0 : 1];
  if (fill.reversed) std::swap(filled[0], filled[1]);
  filled[1] = Between(filled, std::min(fill.amount, 1.f));
  stamp.DrawGrid(ends[0], ends[1]);
}

}  // namespace engine
