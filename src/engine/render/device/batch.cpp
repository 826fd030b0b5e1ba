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

void Batch::Begin(glm::ivec2 size, bool isWindow) {
  _height = float(size.y);
  _isWindow = isWindow;
  _stats = {.atlasSide = _atlas->Side()};
  Restart();
}

void Batch::Restart() {
  if (_isWindow) InsertMade();
  _vertexCount = 0;
  _indexCount = 0;
  _flushedIndex = 0;
  _commands.clear();
  _sentCommands = 0;
  _lacksImages = false;
  _lacksUrgentImages = false;
  _commands.push_back({.kind = Command::Kind::Clip});
}

bool Batch::DrawAgain(ImageMaker::Clock::time_point until) {
  if (!_lacksImages || !_maker.AwaitUrgent(until)) return false;
  Restart();
  return true;
}

void Batch::Flush() {
  if (_indexCount > _flushedIndex) {
    _commands.push_back(
        {.kind = Command::Kind::Draw, .firstIndex = _flushedIndex, .indexCount = _indexCount - _flushedIndex});
    _flushedIndex = _indexCount;
  }
}

bool Batch::End() {
  Flush();
  if (!_lacksUrgentImages) _recycledSinceWhole = false;
  if (_isWindow && !_atlasChanged && _sentCommands == 0 && IsAsShown()) return false;
  Submit();
  if (!_isWindow) return true;
  _atlasChanged = false;
  // The vectors change places, so that neither is copied; those of the batch are overwritten by the next frame.
  if (!_shown) _shown.emplace();
  std::swap(_shown->vertices, _vertices);
  std::swap(_shown->indices, _indices);
  std::swap(_shown->commands, _commands);
  _shown->vertices.resize(_vertexCount);
  _shown->indices.resize(_indexCount);
  _vertices.resize(std::max(_vertices.size(), _shown->vertices.capacity()));
  _indices.resize(std::max(_indices.size(), _shown->indices.capacity()));
  return true;
}

/// What has moved by less than half a pixel, or changed its colour by less than 1 %, need not be drawn again: the world
/// under the menu, in slow motion, would otherwise be drawn anew in every frame to move it by a fraction of a pixel.
bool Batch::IsLike(const Vertex& now, const Vertex& shown) {
  constexpr float kStill = 0.5f;  // Pixels.
  constexpr int kSameColor = 2;
  const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)) <= kSameColor; };
  return now.uv == shown.uv && near(now.color.r, shown.color.r) && near(now.color.g, shown.color.g) &&
         near(now.color.b, shown.color.b) && near(now.color.a, shown.color.a) &&
         std::abs(now.position.x - shown.position.x) <= kStill && std::abs(now.position.y - shown.position.y) <= kStill;
}

bool Batch::IsAsShown() const {
  if (!_shown || _shown->commands != _commands || _shown->indices.size() != _indexCount ||
      _shown->vertices.size() != _vertexCount ||
      !std::equal(_indices.begin(), _indices.begin() + std::ptrdiff_t(_indexCount), _shown->indices.begin())) {
    return false;
  }
  return std::equal(_vertices.begin(), _vertices.begin() + std::ptrdiff_t(_vertexCount), _shown->vertices.begin(),
                    [](const Vertex& now, const Vertex& shown) { return IsLike(now, shown); });
}

void Batch::Submit() {
  _stats.driverSeconds += SecondsOf([this] {
    _atlas->Upload();
    for (; _sentCommands < _commands.size(); ++_sentCommands) {
      const Command& command = _commands[_sentCommands];
      switch (command.kind) {
        case Command::Kind::Clip: {
          const SDL_Rect clip =
              command.clip ? SDL_Rect{(*command.clip)[0], (*command.clip)[1], (*command.clip)[2], (*command.clip)[3]}
                           : SDL_Rect{};
          SDL_RenderSetClipRect(_renderer, command.clip ? &clip : nullptr);
          break;
        }
        case Command::Kind::Clear:
          SDL_SetRenderDrawColor(_renderer, command.color.r, command.color.g, command.color.b, command.color.a);
          SDL_RenderClear(_renderer);
          break;
        case Command::Kind::Draw: {
          const Vertex& first = _vertices.front();
          SDL_RenderGeometryRaw(_renderer, _atlas->Texture(), &first.position.x, sizeof(Vertex),
                                reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                                sizeof(Vertex), NextVertex(), &_indices[command.firstIndex], int(command.indexCount),
                                sizeof(int));
          ++_stats.drawCalls;
          _stats.triangles += int(command.indexCount / 3);
          break;
        }
      }
    }
  });
}

void Batch::SetClip(const Rect& pixels) {
  Flush();
  const glm::ivec2 low = glm::round(pixels.min);
  const glm::ivec2 high = glm::round(pixels.max);
  // SDL takes an empty rectangle for no clip at all.
  const bool empty = high.x <= low.x || high.y <= low.y;
  _commands.push_back({.kind = Command::Kind::Clip,
                       .clip = empty ? std::array{-1, -1, 1, 1}
                                     : std::array{low.x, int(_height) - high.y, high.x - low.x, high.y - low.y}});
}

void Batch::Clear(Pixel color) {
  Flush();
  _commands.push_back({.kind = Command::Kind::Clear, .color = color});
}

void Batch::ForgetImages() {
  _atlas.emplace(_renderer, std::min(kFirstAtlasSide, LargestAtlasSide(_renderer)));
  _atlasChanged = true;
}

const AtlasRegion& Batch::SlowImage(const AtlasKey& key, ImageMaker::Make make, ImageMaker::Priority priority) {
  if (const AtlasRegion* region = _atlas->Find(key)) return *region;
  if (!_isWindow) return Insert(key, make());
  _maker.Request(key, std::move(make), priority);
  _lacksImages = true;
  _lacksUrgentImages |= priority == ImageMaker::Priority::Urgent;
  static const AtlasRegion kNothing;
  return kNothing;
}

void Batch::InsertMade() {
  for (const auto& [key, image] : _maker.TakeMade()) Insert(key, image);
}

const AtlasRegion& Batch::Insert(const AtlasKey& key, const AtlasImage& image) {
  ++_stats.rasterized;
  _atlasChanged = true;
  const AtlasRegion* region = _atlas->Insert(key, image);
  if (region == nullptr) {
    RecycleAtlas();
    region = _atlas->Insert(key, image);
  }
  if (region == nullptr) throw std::length_error("An image is larger than the atlas");
  return *region;
}

void Batch::RecycleAtlas() {
  // What has been drawn so far is drawn from the images that are about to go.
  Flush();
  Submit();
  // Full again before a frame could be drawn whole from it: that frame alone needs more than there is. Only then does
  // it grow, so that it grows the same way however the frames fall, and whenever the maker's images come in.
  const int larger = _atlas->Side() * 2;
  if (_recycledSinceWhole && larger <= LargestAtlasSide(_renderer)) {
    _atlas = Atlas(_renderer, larger);
    _stats.atlasSide = larger;
    _recycledSinceWhole = false;
  } else {
    _atlas->Clear();
    _recycledSinceWhole = true;
  }
}

}  // namespace engine
