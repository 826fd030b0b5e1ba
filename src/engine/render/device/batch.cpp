#include "engine/render/device/batch.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/core/stopwatch.h"

namespace engine {
namespace {

constexpr int kFirstAtlasSide = 2048;  // 16 MB.
constexpr int kLargestAtlasSide = 8192;

int LargestAtlasSide(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const int limit = std::min(info.max_texture_width, info.max_texture_height);
  return limit > 0 ? std::min(limit, kLargestAtlasSide) : kLargestAtlasSide;
}

}  // namespace

Batch::Batch(SDL_Renderer* renderer) : _renderer(renderer) { ForgetImages(); }

void Batch::Begin(glm::ivec2 size) {
  _vertexCount = 0;
  _indexCount = 0;
  _height = float(size.y);
  _stats = {};
  ++_frame;
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void Batch::Flush() {
  if (_indexCount > 0) {
    _stats.driverSeconds += SecondsOf([this] {
      _atlas->Upload();
      const Vertex& first = _vertices.front();
      SDL_RenderGeometryRaw(_renderer, _atlas->Texture(), &first.position.x, sizeof(Vertex),
                            reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                            sizeof(Vertex), NextVertex(), _indices.data(), int(_indexCount), sizeof(int));
    });
    ++_stats.drawCalls;
    _stats.triangles += int(_indexCount / 3);
  }
  _vertexCount = 0;
  _indexCount = 0;
}

void Batch::SetClip(const Rect& pixels) {
  Flush();
  const glm::ivec2 low = glm::round(pixels.min);
  const glm::ivec2 high = glm::round(pixels.max);
  // SDL takes an empty rectangle for no clip at all.
  const bool empty = high.x <= low.x || high.y <= low.y;
  const SDL_Rect clip =
      empty ? SDL_Rect{-1, -1, 1, 1} : SDL_Rect{low.x, int(_height) - high.y, high.x - low.x, high.y - low.y};
  SDL_RenderSetClipRect(_renderer, &clip);
}

void Batch::Clear(Pixel color) {
  Flush();
  SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
  SDL_RenderClear(_renderer);
}

void Batch::ForgetImages() { _atlas.emplace(_renderer, std::min(kFirstAtlasSide, LargestAtlasSide(_renderer))); }

const AtlasRegion& Batch::Insert(const AtlasKey& key, const AtlasImage& image) {
  ++_stats.rasterized;
  const AtlasRegion* region = _atlas->Insert(key, image);
  if (region == nullptr) {
    RecycleAtlas();
    region = _atlas->Insert(key, image);
  }
  if (region == nullptr) throw std::length_error("An image is larger than the atlas");
  return *region;
}

void Batch::RecycleAtlas() {
  Flush();
  // Full again so soon, it holds nothing stale: one frame needs more than there is.
  const bool tooSmall = _recycledInFrame && _frame - *_recycledInFrame <= 1;
  const int larger = _atlas->Side() * 2;
  if (tooSmall && larger <= LargestAtlasSide(_renderer)) {
    _atlas = Atlas(_renderer, larger);
    _recycledInFrame.reset();
  } else {
    _atlas->Clear();
    _recycledInFrame = _frame;
  }
}

}  // namespace engine
