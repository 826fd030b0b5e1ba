/*
 * Reads the text form of a shape into corners, a drawn outline and bounds. `Load` looks the text
 * up in a cache and otherwise calls `Parse`, which takes words from left to right through one
 * `Words` cursor shared by all the helpers. Paths go through `AddPath`, which handles repeats and
 * hands each command to `AddSegment`; that appends points and takes the last one as its start, so
 * the list must never be empty there. Malformed text ends in an `AssetError`, and nothing is
 * cached.
 */
#include "engine/assets/shape.h"

#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/polygon.h"
#include "engine/core/slot.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Points = Shape::Points;

// A curve is cut into this many pieces per square root of its control polygon's length, within these bounds.
constexpr float kCurvePiecesPerRootUnit = 4;
constexpr int kFewestCurvePieces = 6;
constexpr int kMostCurvePieces = 64;

// A cursor over the words of a shape. Empty words are removed, so several spaces count as one and
// an empty `Peek` means the end.
class Words {
 public:
  explicit Words(std::string_view text) : _words(Split(text, ' ')) { std::erase(_words, ""); }

  bool AtEnd() const { return position == _words.size(); }
  std::string_view Peek() const { return AtEnd() ? "" : _words[position]; }
  std::string_view Next() { return AtEnd() ? throw AssetError("the shape ends too early") : _words[position++]; }
  // Moves on only if the word matches; the raised position is never zero, so the result is then
  // true.
  bool Take(std::string_view word) { return Peek() == word && ++position; }
  bool AtNumber() const { return ParseNumber<float>(Peek()).has_value(); }
  float Number() {
    const std::string_view word = Next();
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number || !std::isfinite(*number)) Refuse(word);
    return *number;
  }
  // Braces fix the order of evaluation, so x is read before y. Function arguments would not
  // promise that.
  glm::vec2 Point() { return {Number(), Number()}; }
  [[noreturn]] static void Refuse(std::string_view word) {
    throw AssetError("unexpected \"" + std::string(word) + "\" in a shape");
  }

  size_t position = 0;

 private:
  std::vector<std::string_view> _words;
};

/// Adds a cubic Bezier curve from the last point, in pieces short enough to look smooth and to be ridden on.
void AddCurve(Points& points, glm::vec2 first, glm::vec2 second, glm::vec2 end) {
  const glm::vec2 start = points.back();
  const float length = glm::distance(start, first) + glm::distance(first, second) + glm::distance(second, end);
  // A length of 25 gives 5 * 4 = 20 pieces. A length of 1 would give 4 and is raised to 6; from
  // 256 on it stays at 64.
  const int pieces = std::clamp(int(std::sqrt(length) * kCurvePiecesPerRootUnit), kFewestCurvePieces, kMostCurvePieces);
  // Starts at 1 because the start is already in `points`; the last piece has t = 1 and lands
  // exactly on `end`.
  for (int piece = 1; piece <= pieces; ++piece) {
    const float t = float(piece) / float(pieces);
    const float s = 1 - t;
    points.push_back(start * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) + end * (t * t * t));
  }
}

void AddSegment(Points& points, char command, Words& words) {
  const glm::vec2 last = points.back();
  const bool isRelative = command >= 'a';
  // Fixed before any point is read, so all points of a relative curve count from its start, not
  // from one another.
  const glm::vec2 base = isRelative ? last : glm::vec2(0);
  const auto point = [&] { return base + words.Point(); };
  switch (isRelative ? command - 'a' + 'A' : command) {
    case 'L':
      return points.push_back(point());
    case 'H':
      return points.push_back({base.x + words.Number(), last.y});
    case 'V':
      return points.push_back({last.x, base.y + words.Number()});
    case 'Q': {
      const glm::vec2 control = point();
      const glm::vec2 end = point();
      // A quadratic curve is the cubic one whose control points lie two thirds of the way from
      // each end to the single control: from 0 with control 3, the first is at 2.
      return AddCurve(points, Lerp(last, control, 2 / 3.f), Lerp(end, control, 2 / 3.f), end);
    }
    case 'C': {
      const glm::vec2 first = point();
      const glm::vec2 second = point();
      return AddCurve(points, first, second, point());
    }
    case 'A': {
      const glm::vec2 center = point();
      // The last point gives both the radius and the starting angle, so the text needs only the
      // centre and the sweep.
      return AddArc(points, center, glm::distance(last, center), AngleOf(last - center), words.Number());
    }
    default:
      Words::Refuse({&command, 1});
  }
}

void AddPath(Points& points, Words& words) {
  while (!words.AtEnd() && words.Peek() != ")" && words.Peek() != "round") {
    const std::string_view word = words.Next();
    if (word.size() == 1) {
      // Further numbers repeat the command: "L 1 0 1 1" draws two lines.
      do {
        AddSegment(points, word.front(), words);
      } while (words.AtNumber());
      continue;
    }
    // Cuts off the first and last characters: "*12(" leaves "12". A count below 1 is refused.
    const auto times = ParseNumber<int>(word.substr(1, word.size() - 2));
    if (!word.starts_with('*') || !word.ends_with('(') || times.value_or(0) < 1) Words::Refuse(word);
    const size_t start = words.position;
    for (int time = 0; time < *times; ++time) {
      // Each round reads the same words again, but from where the last one ended: "*12( v -1 h 2
      // )" goes 24 to the right and 12 down.
      words.position = start;
      AddPath(points, words);
    }
    words.Next();
  }
}

Points ReadCorners(std::string_view kind, Words& words) {
  if (kind == "box") {
    // Read in a statement of its own, since the size stands before the centre in the text.
    const glm::vec2 size = words.Point();
    const Rect box = Rect::FromCenter(words.Take("at") ? words.Point() : glm::vec2(0), size);
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  }
  if (kind != "M") Words::Refuse(kind);
  Points points{words.Point()};
  AddPath(points, words);
  return points;
}

}  // namespace

// The cache goes by the exact text. Handles compare by pointer, so two spellings of one figure are
// unequal.
Shape Shape::Load(std::string_view text) {
  auto& known = Cache<std::map<std::string, Shape, std::less<>>>();
  if (const auto entry = known.find(text); entry != known.end()) return entry->second;
  Shape shape;
  shape._data = std::make_shared<Data>(Parse(text));
  return known.emplace(text, shape).first->second;
}

Shape::Data Shape::Parse(std::string_view text) {
  Words words(text);
  Data data;
  if (words.Take("circle")) {
    data = {.kind = Kind::Circle, .radius = words.Number()};
    data.corners = {words.Take("at") ? words.Point() : glm::vec2(0)};
    AddArc(data.outline, data.corners[0], data.radius, 0, 360);
  } else if (words.Take("capsule")) {
    data = {.kind = Kind::Capsule, .corners = {words.Point(), words.Point()}, .radius = words.Number()};
    // Two half circles, joined by the straight sides. For "capsule 0 0 0 -1 0.2" `along` is -90:
    // the first arc goes from 0 to 180 degrees over the top, the second from -180 to 0 around the
    // bottom.
    const float along = AngleOf(data.corners[1] - data.corners[0]);
    AddArc(data.outline, data.corners[0], data.radius, along + 90, 180);
    AddArc(data.outline, data.corners[1], data.radius, along - 90, 180);
  } else {
    data.corners = Tidied(ReadCorners(words.Next(), words));
    data.outline = words.Take("round") ? Rounded(data.corners, words.Number()) : data.corners;
  }
  if (!words.AtEnd()) Words::Refuse(words.Peek());

  data.outline = Tidied(data.outline);
  if (data.outline.size() < 3 || data.radius < 0) throw AssetError("the shape encloses nothing");
  data.bounds = BoundsOf(data.outline);
  return data;
}

const std::vector<int>& Shape::Triangles() const {
  // An empty list means not worked out yet. The result is stored in the shared data, so other
  // handles to this shape reuse it.
  if (_data->triangles.empty()) _data->triangles = Triangulate(_data->outline);
  return _data->triangles;
}

}  // namespace engine
