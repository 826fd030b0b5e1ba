/*
 * Cleans, rounds and cuts up polygons held as corner lists whose last corner joins the first. The
 * sign of a cross product steers most steps, with left turns positive, so the convexity test and
 * the triangulation rely on the anticlockwise order that Tidied leaves. Convex pieces come from
 * clipping triangles first and then merging them over shared edges.
 */
#include "engine/core/polygon.h"

#include <numeric>

namespace engine {
namespace {

using Points = std::vector<glm::vec2>;

// Adding the size before taking 1 keeps the unsigned index from wrapping at corner 0. The list
// must not be empty, or the modulus is zero.
glm::vec2 Before(const Points& corners, size_t i) { return corners[(i + corners.size() - 1) % corners.size()]; }
glm::vec2 After(const Points& corners, size_t i) { return corners[(i + 1) % corners.size()]; }

/// Positive where a walk from `a` through `b` to `c` turns left.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return Cross(b - a, c - b); }

/// The two as one polygon; empty unless they share an edge.
Points Joined(const Points& first, const Points& second) {
  // Two anticlockwise polygons run along a shared edge in opposite directions, so the edge from
  // `first[i]` to its successor must end at `second[j]` when read in the other list. Corners are
  // compared exactly, which works because the pieces copy them from one list.
  for (size_t i = 0; i < first.size(); ++i) {
    const auto j = size_t(std::ranges::find(second, first[i]) - second.begin());
    if (j == second.size() || Before(second, j) != After(first, i)) continue;
    Points joined;
    // Takes all of `first` but corner i, then all of `second` but the corner before j, so each end
    // of the shared edge appears once. Two triangles give 3 + 3 - 2 = 4 corners.
    for (size_t step = 1; step < first.size(); ++step) joined.push_back(first[(i + step) % first.size()]);
    for (size_t step = 0; step + 1 < second.size(); ++step) joined.push_back(second[(j + step) % second.size()]);
    return joined;
  }
  return {};
}

}  // namespace

float SignedArea(std::span<const glm::vec2> corners) {
  float twice = 0;
  // Sums a fan of triangles from corner 0; those outside a hollow count negative and cancel. A
  // unit square gives 1 + 1, halved to 1. Fewer than three corners give 0.
  for (size_t i = 1; i + 1 < corners.size(); ++i) twice += Turn(corners[0], corners[i], corners[i + 1]);
  return twice / 2;
}

Rect BoundsOf(const Points& corners) {
  Rect bounds{corners.front(), corners.front()};
  for (const glm::vec2 corner : corners) bounds = bounds.Including(corner);
  return bounds;
}

Points Tidied(const Points& corners, float tolerance) {
  Points distinct;
  for (const glm::vec2 corner : corners) {
    if (distinct.empty() || glm::distance(corner, distinct.back()) > tolerance) distinct.push_back(corner);
  }
  while (distinct.size() > 1 && glm::distance(distinct.front(), distinct.back()) <= tolerance) distinct.pop_back();

  constexpr float kStraight = 1e-5f;  // The sine of a turn too small to count.
  Points tidy;
  for (size_t i = 0; i < distinct.size(); ++i) {
    const glm::vec2 corner = distinct[i];
    // Unit edges make the cross product the sine of the turn, whatever their lengths. An edge that
    // folds straight back also has sine 0, so its tip is dropped too.
    const float turn = Cross(Normalized(corner - Before(distinct, i)), Normalized(After(distinct, i) - corner));
    if (std::abs(turn) > kStraight) tidy.push_back(corner);
  }
  if (SignedArea(tidy) < 0) std::ranges::reverse(tidy);
  return tidy;
}

void AddArc(Points& points, glm::vec2 center, float radius, float from, float sweep) {
  // A whole turn is cut into this many pieces per square root of the radius, within these bounds.
  constexpr float kPiecesPerRootUnit = 36;
  constexpr float kFewestPieces = 16;
  constexpr float kMostPieces = 160;
  const float piecesPerTurn = std::clamp(std::sqrt(std::abs(radius)) * kPiecesPerRootUnit, kFewestPieces, kMostPieces);
  // Radius 1 gives 36 pieces a turn, so a sweep of 90 degrees takes 9 pieces and adds 10 points.
  // At least one piece keeps the division below from being by zero when the sweep is 0.
  const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / 360 * piecesPerTurn)));
  for (int piece = 0; piece <= pieces; ++piece) {
    points.push_back(center + Direction(from + sweep * float(piece) / float(pieces)) * radius);
  }
}

glm::vec2 Miter(glm::vec2 incoming, glm::vec2 outgoing) { return MiterBetween(RightOf(incoming), RightOf(outgoing)); }

bool IsConvex(const Points& corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    // Straight corners pass. Looking at single turns is enough only because the polygon does not
    // cross itself.
    if (Turn(Before(corners, i), corners[i], After(corners, i)) < 0) return false;
  }
  return true;
}

Points Rounded(const Points& corners, float radius) {
  constexpr float kSharp = 15;  // Degrees; gentler turns are pieces of a curve.
  Points rounded;
  for (size_t i = 0; i < corners.size(); ++i) {
    const glm::vec2 in = corners[i] - Before(corners, i);
    const glm::vec2 out = After(corners, i) - corners[i];
    const float turn = DeltaAngle(AngleOf(in), AngleOf(out));
    if (std::abs(turn) < kSharp) {
      rounded.push_back(corners[i]);
      continue;
    }
    const float slope = std::tan(Radians(std::abs(turn)) / 2);
    // The distance from the corner at which the arc meets both edges. Half of each edge is the
    // limit, so that arcs at neighbouring corners cannot overlap. A right angle with radius 1 and
    // edges of length 1 has slope 1 and cut 0.5, so the arc's radius, `cut / slope`, shrinks to
    // 0.5.
    const float cut = std::min({radius * slope, glm::length(in) / 2, glm::length(out) / 2});
    const glm::vec2 inwards = Perpendicular(Normalized(in)) * (turn > 0 ? 1.f : -1.f);
    const glm::vec2 center = corners[i] - Normalized(in) * cut + inwards * (cut / slope);
    // Starts where the arc touches the incoming edge. A right turn has a negative sweep and so
    // runs clockwise.
    AddArc(rounded, center, cut / slope, AngleOf(-inwards), turn);
  }
  return rounded;
}

std::vector<int> Triangulate(const Points& corners) {
  std::vector<int> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  const auto isEar = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Corners at the same position as a, b or c are passed over, while one on the triangle's
    // border blocks the ear.
    return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int index) {
             const glm::vec2 p = corners[size_t(index)];
             return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
  };

  std::vector<int> triangles;
  for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
    const int a = left[(at + left.size() - 1) % left.size()];
    const int b = left[at];
    const int c = left[(at + 1) % left.size()];
    // A whole round without an ear means that what is left is flat or crosses itself; cutting on ends the loop.
    if (isEar(corners[size_t(a)], corners[size_t(b)], corners[size_t(c)]) || ++misses > left.size()) {
      triangles.insert(triangles.end(), {a, b, c});
      // Each cut removes one corner, so n corners give n - 2 triangles.
      left.erase(left.begin() + std::ptrdiff_t(at));
      misses = 0;
    }
  }
  return triangles;
}

std::vector<Points> ConvexPieces(const Points& corners, size_t maxCorners) {
  const std::vector<int> triangles = Triangulate(corners);
  std::vector<Points> pieces;
  for (size_t at = 0; at < triangles.size(); at += 3) {
    Points piece;
    for (size_t corner = at; corner < at + 3; ++corner) piece.push_back(corners[size_t(triangles[corner])]);
    // It swallows every earlier neighbour with which it stays convex (Hertel and Mehlhorn).
    std::erase_if(pieces, [&](const Points& earlier) {
      // `piece` grows during the scan, so later tests see the merged shape; returning true drops
      // the swallowed one from the list.
      Points joined = Joined(piece, earlier);
      if (joined.empty() || joined.size() > maxCorners || !IsConvex(joined)) return false;
      piece = std::move(joined);
      return true;
    });
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace engine
