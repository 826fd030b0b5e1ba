#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/device/atlas.h"
#include "engine/render/draw_stats.h"

namespace engine {

/// Gathers triangles over the atlas and hands them to the renderer in as few calls as it can.
/// Positions are the target's pixels, from its bottom left corner, y up.
class Batch {
 public:
  explicit Batch(SDL_Renderer* renderer);

  /// Starts on the renderer's current target.
  void Begin(glm::ivec2 size);
  void Flush();
  const DrawStats& Stats() const { return _stats; }

  void SetClip(const Rect& pixels);
  void Clear(Pixel color);

  /// The index that the next vertex gets.
  int NextVertex() const { return int(_vertexCount); }
  /// The default `uv` is plain white.
  int AddVertex(glm::vec2 position, Pixel color, glm::vec2 uv = {0, 0}) {
    if (_vertexCount == _vertices.size()) [[unlikely]]
      Grow(_vertices);
    _vertices[_vertexCount] = {{position.x, _height - position.y}, color, uv};
    return int(_vertexCount++);
  }
  void AddTriangle(int a, int b, int c) {
    if (_indexCount + 3 > _indices.size()) [[unlikely]]
      Grow(_indices);
    int* corners = &_indices[_indexCount];
    corners[0] = a;
    corners[1] = b;
    corners[2] = c;
    _indexCount += 3;
  }
  /// The corners go round.
  void AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

  /// The longest side, in pixels, that an image may have.
  int MaxImageSide() const { return _atlas->Side() / 2 - kImageSlack; }
  /// The image under `key`, made by `make` if the atlas lacks it. This may flush: call it before adding vertices.
  template <class Make>
  const AtlasRegion& Image(const AtlasKey& key, const Make& make) {
    const AtlasRegion* region = _atlas->Find(key);
    return region != nullptr ? *region : Insert(key, make());
  }
  /// For when the renderer has lost its textures.
  void ForgetImages();

 private:
  static constexpr int kImageSlack = 16;  ///< Lets two of the largest images lie side by side, margins and all.

  struct Vertex {
    glm::vec2 position;
    Pixel color;
    glm::vec2 uv;
  };

  const AtlasRegion& Insert(const AtlasKey& key, const AtlasImage& image);
  void RecycleAtlas();
  /// Makes room for more, apart from the adding, which stays small enough to be inlined into each shape's loop.
  template <class T>
  static void Grow(std::vector<T>& items) {
    constexpr std::size_t kFirstRoom = 1024;
    items.resize(std::max(kFirstRoom, 2 * items.size()));
  }

  SDL_Renderer* _renderer;
  std::optional<Atlas> _atlas;
  // Their sizes only grow: the counts tell how many are in use.
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::size_t _vertexCount = 0;
  std::size_t _indexCount = 0;
  float _height = 0;
  int _frame = 0;
  std::optional<int> _recycledInFrame;
  DrawStats _stats;
};

}  // namespace engine
