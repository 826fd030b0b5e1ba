#include "engine/render/draw_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/polygon.h"
#include "engine/core/slot.h"
#include "engine/render/device/batch.h"

namespace engine {
namespace {

constexpr int kMaxCornerSteps = 24;

/// The outline of a rounded rectangle, counter-clockwise, with as many points as its size on the target calls for.
class RoundedOutline {
 public:
  RoundedOutline(const Painter& painter, const Rect& area, float radius) {
    const glm::vec2 scale = painter.PixelsPerUnit();
    radius = std::max(0.f, std::min({radius, area.Width() / 2, area.Height() / 2}));
    // A chord then strays about a tenth of a pixel from its arc.
    const float wanted = std::ceil(1.7f * std::sqrt(radius * std::max(scale.x, scale.y)));
    const int steps = wanted > 0 ? int(std::min<float>(wanted, kMaxCornerSteps)) : 0;
    const glm::vec2 low = area.min + radius;
    const glm::vec2 high = area.max - radius;
    const std::array<glm::vec2, 4> centers = {high, {low.x, high.y}, low, {high.x, low.y}};

    const Transform turn = Transform::From({0, 0}, steps > 0 ? 90.f / float(steps) : 0);
    glm::vec2 start(radius, 0);
    for (const glm::vec2 center : centers) {
      glm::vec2 spoke = start;
      for (int step = 0; step <= steps; ++step, spoke = turn.Vector(spoke)) Add(center + spoke, radius);
      start = Perpendicular(start);
    }
    if (_count > 1 && Coincide(_points[0], _points[_count - 1], radius)) --_count;
  }

  std::span<const glm::vec2> Points() const { return {_points.data(), _count}; }

 private:
  /// Where a side has no straight part, one corner ends where the next begins.
  static bool Coincide(glm::vec2 a, glm::vec2 b, float radius) { return glm::distance(a, b) <= radius * 0.01f; }

  void Add(glm::vec2 point, float radius) {
    if (_count == 0 || !Coincide(_points[_count - 1], point, radius)) _points[_count++] = point;
  }

  std::array<glm::vec2, 4 * (kMaxCornerSteps + 1)> _points;
  std::size_t _count = 0;
};

Pixel Transparent(Pixel color) { return {color.r, color.g, color.b, 0}; }

/// Joins rows of `lanes` vertices, one row for each point of a path, into ribbons.
void JoinRows(Batch& batch, int first, int rows, int lanes, Path path) {
  for (int row = 0; row < (path == Path::Closed ? rows : rows - 1); ++row) {
    const int from = first + row * lanes;
    const int to = first + (row + 1 < rows ? row + 1 : 0) * lanes;
    for (int lane = 0; lane + 1 < lanes; ++lane) batch.AddQuad(from + lane, from + lane + 1, to + lane + 1, to + lane);
  }
}

/// More points than any rounded rectangle has. An outline this long, such as the ground's, mostly lies off the screen.
constexpr std::size_t kLongOutline = 4 * (kMaxCornerSteps + 1) + 1;

/// Passes on to the batch only the triangles that reach into the painter's clip. What is left out would cover no
/// pixel, so the picture is the same, and the driver takes fewer triangles.
class ClippedMesh {
 public:
  enum Side : std::uint8_t { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };

  /// Beyond which a vertex is out of sight. The scissor rounds the clip to whole pixels.
  static Rect View(const Painter& painter) { return painter.Clip().Grown(1); }

  void Begin(Painter& painter) {
    _batch = &painter.Output();
    _first = _batch->NextVertex();
    _view = View(painter);
    _outside.clear();
  }

  int NextVertex() const { return _batch->NextVertex(); }
  int AddVertex(glm::vec2 position, Pixel color) {
    _outside.push_back((position.x < _view.min.x ? kLeft : 0) | (position.x > _view.max.x ? kRight : 0) |
                       (position.y < _view.min.y ? kBelow : 0) | (position.y > _view.max.y ? kAbove : 0));
    return _batch->AddVertex(position, color);
  }
  void AddTriangle(int a, int b, int c) {
    // Unless all three lie beyond one side of the view.
    if ((_outside[a - _first] & _outside[b - _first] & _outside[c - _first]) == 0) _batch->AddTriangle(a, b, c);
  }
  void AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

 private:
  Batch* _batch = nullptr;
  int _first = 0;
  Rect _view;
  std::vector<std::uint8_t> _outside;  ///< The sides of the view that each vertex lies beyond.
};

/// Which sides of the view a box lies wholly beyond.
std::uint8_t SidesBeyond(const Rect& box, const Rect& view) {
  return (box.max.x < view.min.x ? ClippedMesh::kLeft : 0) | (box.min.x > view.max.x ? ClippedMesh::kRight : 0) |
         (box.max.y < view.min.y ? ClippedMesh::kBelow : 0) | (box.min.y > view.max.y ? ClippedMesh::kAbove : 0);
}

/// What a long path keeps between its rows; only the memory is kept from one path to the next.
struct LongPathRows {
  std::vector<std::uint8_t> beyond;  ///< The sides of the view that all vertices of each row lie beyond.
  std::vector<int> first;            ///< The first vertex of each row that is made.
  std::vector<int> fan;
};

/// Draws a long path as rows of `lanes` vertices, one across each point, joined into ribbons, and `inside` triangles
/// between the first vertices of the rows, as a short one is drawn. Only the rows that a triangle which may show
/// needs are made, so that what lies off the screen costs little. `reach` bounds how far, in pixels, the vertices of
/// a row lie from its point. `addRow(mesh, corner)` adds one row.
template <class AddRow>
void DrawLongPath(Painter& painter, std::span<const glm::vec2> points, Path path, int lanes, float reach,
                  std::span<const int> inside, const AddRow& addRow) {
  LongPathRows& rows = Cache<LongPathRows>();
  const Transform& toPixels = painter.ToPixels();
  const Rect view = ClippedMesh::View(painter);
  const int count = int(points.size());
  constexpr int kUnmade = -1;
  constexpr int kWanted = -2;
  rows.beyond.resize(count);
  rows.first.assign(count, kUnmade);
  for (int row = 0; row < count; ++row) {
    const glm::vec2 at = toPixels.Point(points[row]);
    rows.beyond[row] = IsFinite(at) ? SidesBeyond(Rect{at, at}.Grown(reach), view) : 0;
  }
  const auto mayShow = [&rows](int a, int b, int c) { return (rows.beyond[a] & rows.beyond[b] & rows.beyond[c]) == 0; };
  const auto after = [count](int row) { return row + 1 < count ? row + 1 : 0; };
  const int joins = path == Path::Closed ? count : count - 1;
  for (int row = 0; row < joins; ++row) {
    if (mayShow(row, row, after(row))) rows.first[row] = rows.first[after(row)] = kWanted;
  }
  for (std::size_t i = 0; i + 2 < inside.size(); i += 3) {
    if (mayShow(inside[i], inside[i + 1], inside[i + 2])) {
      for (std::size_t corner = i; corner < i + 3; ++corner) rows.first[inside[corner]] = kWanted;
    }
  }

  ClippedMesh& mesh = Cache<ClippedMesh>();
  mesh.Begin(painter);
  const CornerWalk corners(toPixels, points, path);
  for (int row = 0; row < count; ++row) {
    if (rows.first[row] == kWanted) {
      rows.first[row] = mesh.NextVertex();
      addRow(mesh, corners.At(row));
    }
  }
  for (int row = 0; row < joins; ++row) {
    if (!mayShow(row, row, after(row))) continue;
    const int from = rows.first[row];
    const int to = rows.first[after(row)];
    for (int lane = 0; lane + 1 < lanes; ++lane) mesh.AddQuad(from + lane, from + lane + 1, to + lane + 1, to + lane);
  }
  for (std::size_t i = 0; i + 2 < inside.size(); i += 3) {
    if (mayShow(inside[i], inside[i + 1], inside[i + 2])) {
      mesh.AddTriangle(rows.first[inside[i]], rows.first[inside[i + 1]], rows.first[inside[i + 2]]);
    }
  }
}

/// Which way a miter points out of a closed outline as it lies on the target: 1 or -1.
float Outwards(const Transform& toPixels, std::span<const glm::vec2> outline) {
  return SignedArea(outline) * Cross(toPixels.x, toPixels.y) > 0 ? 1 : -1;
}

/// A closed outline as it lies on the target.
struct PlacedOutline {
  std::span<const glm::vec2> points;  ///< As given, for the colour at each.
  std::vector<Corner> corners;
  float outwards = 1;  ///< Which way a miter points out of the figure.

  void Place(const Transform& toPixels, std::span<const glm::vec2> outline) {
    points = outline;
    corners.clear();
    if (outline.size() < 3) return;  // Nothing is filled.
    CornerWalk walk(toPixels, outline, Path::Closed);
    for (std::size_t i = 0; i < outline.size(); ++i) corners.push_back(walk.Next());
    outwards = Outwards(toPixels, outline);
  }
};

/// The two vertices across a corner of a filled outline, between which its fringe lies.
template <class Output>
void AddFillRow(Output& output, const Corner& corner, Pixel color, float outwards, float inset) {
  output.AddVertex(corner.position - corner.miter * (outwards * inset), color);
  output.AddVertex(corner.position + corner.miter * (outwards * (1 - inset)), Transparent(color));
}

/// The fringe begins `inset` pixels inside the outline.
template <class ColorAt>
void Fill(Batch& batch, const PlacedOutline& placed, std::span<const int> triangles, float inset,
          const ColorAt& colorAt) {
  const int count = int(placed.points.size());
  if (count < 3) return;
  const int first = batch.NextVertex();
  for (int i = 0; i < count; ++i) {
    AddFillRow(batch, placed.corners[i], colorAt(placed.points[i]), placed.outwards, inset);
  }
  JoinRows(batch, first, count, 2, Path::Closed);

  const auto inner = [first](int point) { return first + 2 * point; };
  for (int i = 2; i < count && triangles.empty(); ++i) batch.AddTriangle(inner(0), inner(i - 1), inner(i));
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    batch.AddTriangle(inner(triangles[i]), inner(triangles[i + 1]), inner(triangles[i + 2]));
  }
}

/// Rounded rectangles as they were last placed. The panels and buttons of the interface stay put, and are placed
/// the same every frame: their arcs and miters are kept, under their exact transform, rectangle and radius.
class PlacedRoundedRects {
 public:
  const PlacedOutline& Find(const Painter& painter, const Rect& area, float radius) {
    const Key key{painter.ToPixels(), area, radius};
    Entry& entry = _entries[key.Hash() % kCount];
    if (!entry.isSet || !entry.key.IsSame(key)) {
      const RoundedOutline outline(painter, area, radius);
      entry.key = key;
      entry.isSet = true;
      entry.points.assign(outline.Points().begin(), outline.Points().end());
      entry.outline.Place(painter.ToPixels(), entry.points);
    }
    return entry.outline;
  }

 private:
  static constexpr std::size_t kCount = 64;

  struct Key {
    Transform toPixels;
    Rect area;
    float radius;

    /// Bit for bit, as the same bits give the same outline.
    bool IsSame(const Key& other) const { return std::memcmp(this, &other, sizeof(Key)) == 0; }
    std::size_t Hash() const {
      std::array<std::uint32_t, sizeof(Key) / 4> words{};
      std::memcpy(words.data(), this, sizeof(Key));
      std::uint64_t hash = 0;
      for (const std::uint32_t word : words) hash = (hash ^ word) * 0x100000001B3;
      return std::size_t(hash >> 32);
    }
  };
  static_assert(sizeof(Key) == 11 * sizeof(float));

  struct Entry {
    Key key{};
    bool isSet = false;
    std::vector<glm::vec2> points;
    PlacedOutline outline;  ///< Over those points.
  };

  std::array<Entry, kCount> _entries;
};

template <class ColorAt>
void FillRounded(Painter& painter, const Rect& area, float radius, const ColorAt& colorAt) {
  if (area.IsEmpty() || !painter.IsVisible(area)) return;
  if (radius > 0 || !painter.IsUpright()) {
    Fill(painter.Output(), Cache<PlacedRoundedRects>().Find(painter, area, radius), {}, 0.5f, colorAt);
    return;
  }
  Batch& batch = painter.Output();
  const int first = batch.NextVertex();
  for (const glm::vec2 corner : {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}) {
    batch.AddVertex(painter.ToPixels().Point(corner), colorAt(corner));
  }
  batch.AddQuad(first, first + 1, first + 2, first + 3);
}

auto Flat(const Color& color) {
  return [pixel = Pixel::From(color)](glm::vec2) { return pixel; };
}

/// How far from its point the vertices of a row may lie, for vertices `offset` miters away: a miter is at most four
/// pixels long, and this leaves room for rounding.
float Reach(float offset) { return 5 * offset + 1; }

void FillLongPolygon(Painter& painter, std::span<const glm::vec2> outline, Pixel color,
                     std::span<const int> triangles) {
  const float outwards = Outwards(painter.ToPixels(), outline);
  std::vector<int>& fan = Cache<LongPathRows>().fan;
  if (triangles.empty()) {
    fan.clear();
    for (int i = 2; i < int(outline.size()); ++i) fan.insert(fan.end(), {0, i - 1, i});
    triangles = fan;
  }
  DrawLongPath(painter, outline, Path::Closed, 2, Reach(1), triangles,
               [&](ClippedMesh& mesh, const Corner& corner) { AddFillRow(mesh, corner, color, outwards, 0); });
}

}  // namespace

Corner CornerWalk::At(std::size_t index) const {
  const std::size_t last = _points.size() - 1;
  const glm::vec2 point = _points[index];
  const glm::vec2 before = _points[index > 0 ? index - 1 : (_isClosed ? last : 0)];
  const glm::vec2 after = _points[index < last ? index + 1 : (_isClosed ? 0 : last)];
  return {_transform.Point(point),
          MiterBetween(RightOf(_transform.Vector(point - before)), RightOf(_transform.Vector(after - point)))};
}

CornerWalk::CornerWalk(const Transform& transform, std::span<const glm::vec2> points, Path path)
    : _transform(transform),
      _points(points),
      _isClosed(path == Path::Closed),
      _incoming(RightOf(transform.Vector(points[0] - points[_isClosed ? points.size() - 1 : 0]))) {}

Corner CornerWalk::Next() {
  const std::size_t last = _points.size() - 1;
  const glm::vec2 point = _points[_index];
  const glm::vec2 after = _points[_index < last ? _index + 1 : (_isClosed ? 0 : last)];
  const glm::vec2 outgoing = RightOf(_transform.Vector(after - point));
  const Corner corner{_transform.Point(point), MiterBetween(_incoming, outgoing)};
  _incoming = outgoing;
  ++_index;
  return corner;
}

void FillRect(Painter& painter, const Rect& area, const Color& color) { FillRoundedRect(painter, area, 0, color); }

void FillRoundedRect(Painter& painter, const Rect& area, float radius, const Color& color) {
  if (color.a > 0) FillRounded(painter, area, radius, Flat(color));
}

void FillGradient(Painter& painter, const Rect& area, float radius, const Color& bottom, const Color& top) {
  FillRounded(painter, area, radius,
              [&](glm::vec2 point) { return Pixel::From(Lerp(bottom, top, (point.y - area.min.y) / area.Height())); });
}

void StrokeRoundedRect(Painter& painter, const Rect& area, float radius, float width, const Color& color) {
  if (width * 2 >= std::min(area.Width(), area.Height())) {
    FillRoundedRect(painter, area, radius, color);
  } else if (painter.IsVisible(area)) {
    const float half = width / 2;
    // A corner tighter than the line is wide would fold over on its inside.
    const RoundedOutline middle(painter, area.Grown(-half), radius > 0 ? std::max(radius - half, half) : 0);
    StrokePath(painter, middle.Points(), Path::Closed, width, color);
  }
}

void FillCircle(Painter& painter, glm::vec2 center, float radius, const Color& color) {
  FillRoundedRect(painter, {center - radius, center + radius}, radius, color);
}

void FillPolygon(Painter& painter, std::span<const glm::vec2> outline, const Color& color,
                 std::span<const int> triangles) {
  if (color.a <= 0) return;
  if (outline.size() >= kLongOutline) return FillLongPolygon(painter, outline, Pixel::From(color), triangles);
  PlacedOutline& placed = Cache<PlacedOutline>();  // Only its memory is kept from one polygon to the next.
  placed.Place(painter.ToPixels(), outline);
  Fill(painter.Output(), placed, triangles, 0, Flat(color));
}

void StrokePath(Painter& painter, std::span<const glm::vec2> points, Path path, float width, const Color& color) {
  if (points.size() < 2 || width <= 0 || color.a <= 0) return;
  const glm::vec2 scale = painter.PixelsPerUnit();
  const float pixels = width * std::min(scale.x, scale.y);
  const float core = std::max(pixels - 1, 0.f) / 2;
  const Pixel solid = Pixel::From(color.WithAlpha(color.a * std::min(pixels, 1.f)));

  const auto addRow = [&](auto& output, const Corner& corner) {
    const auto [position, miter] = corner;
    output.AddVertex(position - miter * (core + 1), Transparent(solid));
    output.AddVertex(position - miter * core, solid);
    output.AddVertex(position + miter * core, solid);
    output.AddVertex(position + miter * (core + 1), Transparent(solid));
  };
  if (points.size() >= kLongOutline) return DrawLongPath(painter, points, path, 4, Reach(core + 1), {}, addRow);
  Batch& batch = painter.Output();
  const int first = batch.NextVertex();
  CornerWalk corners(painter.ToPixels(), points, path);
  for (std::size_t i = 0; i < points.size(); ++i) addRow(batch, corners.Next());
  JoinRows(batch, first, int(points.size()), 4, path);
}

}  // namespace engine
