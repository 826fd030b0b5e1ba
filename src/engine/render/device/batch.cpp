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

/// Of the triangle whose first corner is at `at` among the indices.
template <class Vertex>
Rect TriangleBounds(const std::vector<Vertex>& vertices, const std::vector<int>& indices, std::size_t at) {
  const glm::vec2 a = vertices[std::size_t(indices[at])].position;
  const glm::vec2 b = vertices[std::size_t(indices[at + 1])].position;
  const glm::vec2 c = vertices[std::size_t(indices[at + 2])].position;
  return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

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
  _targetSize = size;
  _isWindow = isWindow;
  _stats = {.atlasSide = _atlas->Side()};
  _pixelsToInsert = kMadePixelsInAFrame;
  _atlas->StartFrame(++_frame);
  Restart();
  if (_isWindow) InsertMade();
}

void Batch::Restart() {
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
  if (!_lacksImages || !_maker.AwaitUrgent(until) || !InsertMade()) return false;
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
  if (!_isWindow) {
    Submit();
    return true;
  }
  SubmitToWindow();
  _shownFrame = _frame;
  _atlasChanged = false;
  _atlasEmptied = false;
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

std::optional<std::vector<PixelArea>> Batch::Damage(float share) const {
  if (!_shown || _atlasEmptied || _sentCommands > 0 || _shown->commands.size() != _commands.size()) return std::nullopt;
  DamageMap map(_targetSize);
  const auto addAll = [&](const std::vector<Vertex>& vertices, const std::vector<int>& indices, std::size_t first,
                          std::size_t end) {
    for (std::size_t at = first; at < end; at += 3) map.Add(TriangleBounds(vertices, indices, at));
  };
  const auto isSame = [&](std::size_t now, std::size_t shown) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const Vertex& a = _vertices[std::size_t(_indices[now + corner])];
      const Vertex& b = _shown->vertices[std::size_t(_shown->indices[shown + corner])];
      if (a.position != b.position || a.uv != b.uv || a.color != b.color) return false;
    }
    return true;
  };
  for (std::size_t i = 0; i < _commands.size(); ++i) {
    const Command& command = _commands[i];
    const Command& shown = _shown->commands[i];
    if (command.kind != shown.kind || command.clip != shown.clip || command.color != shown.color) return std::nullopt;
    if (command.kind != Command::Kind::Draw) continue;
    // Triangles are compared within a draw call, and so under the same clip: those at its start and at its end that
    // are exactly as shown are left as they are. Between them, where as many are drawn as were shown, each that
    // changed is drawn again where it is and where it was; otherwise all of them are.
    std::size_t nowFirst = command.firstIndex;
    std::size_t shownFirst = shown.firstIndex;
    std::size_t nowEnd = command.firstIndex + command.indexCount;
    std::size_t shownEnd = shown.firstIndex + shown.indexCount;
    while (nowFirst < nowEnd && shownFirst < shownEnd && isSame(nowFirst, shownFirst)) {
      nowFirst += 3;
      shownFirst += 3;
    }
    while (nowEnd > nowFirst && shownEnd > shownFirst && isSame(nowEnd - 3, shownEnd - 3)) {
      nowEnd -= 3;
      shownEnd -= 3;
    }
    if (nowEnd - nowFirst == shownEnd - shownFirst) {
      for (; nowFirst < nowEnd; nowFirst += 3, shownFirst += 3) {
        if (isSame(nowFirst, shownFirst)) continue;
        map.Add(TriangleBounds(_vertices, _indices, nowFirst));
        map.Add(TriangleBounds(_shown->vertices, _shown->indices, shownFirst));
      }
    } else {
      addAll(_vertices, _indices, nowFirst, nowEnd);
      addAll(_shown->vertices, _shown->indices, shownFirst, shownEnd);
    }
    if (map.MarkedShare() > share) return std::nullopt;
  }
  std::vector<PixelArea> areas = map.Rectangles();
  float area = 0;
  for (const PixelArea& part : areas) area += float(part[2]) * float(part[3]);
  if (area > share * float(_targetSize.x) * float(_targetSize.y)) return std::nullopt;
  return areas;
}

void Batch::SubmitToWindow() {
  // Above this share of the window, drawing the frame straight to it costs less than drawing the parts and copying.
  constexpr float kMostRedrawn = 0.5f;
  const glm::ivec2 size = _targetSize;
  const std::optional<std::vector<PixelArea>> damage = Damage(kMostRedrawn);
  if (!damage) {
    // Much has changed: straight to the window, and the canvas lags behind.
    Submit();
    _canvasIsShown = false;
    return;
  }
  if (!_canvas || _canvasSize != size) {
    _canvas = Own(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                  "Cannot make the canvas");
    SDL_SetTextureBlendMode(_canvas.get(), SDL_BLENDMODE_NONE);
    _canvasSize = size;
    _canvasIsShown = false;
  }
  SDL_SetRenderTarget(_renderer, _canvas.get());
  if (_canvasIsShown) {
    // Each part is drawn again from the frame's first command, so that what lies under its changes is drawn too.
    for (const PixelArea& part : *damage) {
      _sentCommands = 0;
      Submit(part);
    }
    _sentCommands = _commands.size();
  } else {
    // After a frame that was drawn straight to the window, the canvas is drawn whole once.
    Submit();
  }
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_RenderCopy(_renderer, _canvas.get(), nullptr, nullptr);
  _canvasIsShown = true;
}

void Batch::Submit(const std::optional<PixelArea>& damage) {
  const auto toSdl = [](const PixelArea& area) { return SDL_Rect{area[0], area[1], area[2], area[3]}; };
  const std::optional<SDL_Rect> within = damage ? std::optional(toSdl(*damage)) : std::nullopt;
  _stats.driverSeconds += SecondsOf([&] {
    _atlas->Upload();
    for (; _sentCommands < _commands.size(); ++_sentCommands) {
      const Command& command = _commands[_sentCommands];
      switch (command.kind) {
        case Command::Kind::Clip: {
          SDL_Rect clip = command.clip ? toSdl(*command.clip) : SDL_Rect{0, 0, _targetSize.x, _targetSize.y};
          if (within && !SDL_IntersectRect(&clip, &*within, &clip)) clip = {-1, -1, 1, 1};  // An empty one is none.
          SDL_RenderSetClipRect(_renderer, command.clip || within ? &clip : nullptr);
          break;
        }
        case Command::Kind::Clear:
          SDL_SetRenderDrawColor(_renderer, command.color.r, command.color.g, command.color.b, command.color.a);
          if (within) {
            // Clearing ignores the clip.
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(_renderer, &*within);
          } else {
            SDL_RenderClear(_renderer);
          }
          break;
        case Command::Kind::Draw: {
          const int* indices = &_indices[command.firstIndex];
          std::size_t count = command.indexCount;
          if (within) {
            TrianglesWithin(command, *damage);
            indices = _within.data();
            count = _within.size();
            if (count == 0) break;
          }
          DrawTriangles(std::span(_vertices.data(), _vertexCount), std::span(indices, count));
          ++_stats.drawCalls;
          _stats.triangles += int(count / 3);
          break;
        }
      }
    }
  });
}

void Batch::TrianglesWithin(const Command& command, const PixelArea& part) {
  // A pixel more all round, as the damage has.
  const Rect within = Rect{{part[0], part[1]}, {part[0] + part[2], part[1] + part[3]}}.Grown(1);
  _within.clear();
  for (std::size_t at = command.firstIndex; at < command.firstIndex + command.indexCount; at += 3) {
    if (TriangleBounds(_vertices, _indices, at).Overlaps(within)) {
      _within.insert(_within.end(), {_indices[at], _indices[at + 1], _indices[at + 2]});
    }
  }
}

void Batch::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  const Vertex& first = vertices.front();
  SDL_RenderGeometryRaw(_renderer, _atlas->Texture(), &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                        int(vertices.size()), indices.data(), int(indices.size()), sizeof(int));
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

void Batch::NewAtlas(int side) {
  _atlas.emplace(_renderer, side);
  _atlas->StartFrame(_frame);
  _stats.atlasSide = side;
}

void Batch::ForgetImages() {
  NewAtlas(std::min(kFirstAtlasSide, LargestAtlasSide(_renderer)));
  _atlasChanged = true;
  _atlasEmptied = true;
  _canvas.reset();  // Lost with the other textures.
  _canvasIsShown = false;
}

void Batch::WarmUp() {
  // Software GL compiles each way of drawing when it is first used: the splash's first frames took 12 ms more on a
  // quiet machine, and 43 ms on a busy one. So each is used here, on a canvas of a few pixels and on the window,
  // which the first frame covers whole.
  constexpr int kSide = 4;
  const auto canvas = Own(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kSide, kSide),
                          "Cannot warm up");
  SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
  const SDL_Rect corner{0, 0, kSide, kSide};
  constexpr Pixel kOpaque{255, 255, 255, 255};
  const std::array<Vertex, 3> triangle = {
      {{{0, 0}, kOpaque, {0, 0}}, {{kSide, 0}, kOpaque, {0, 0}}, {{0, kSide}, kOpaque, {0, 0}}}};
  constexpr std::array kCorners = {0, 1, 2};
  for (SDL_Texture* target : {canvas.get(), static_cast<SDL_Texture*>(nullptr)}) {
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, &corner);
    for (const SDL_Rect* clip : {&corner, static_cast<const SDL_Rect*>(nullptr)}) {
      SDL_RenderSetClipRect(_renderer, clip);
      DrawTriangles(triangle, kCorners);
    }
    if (target == nullptr) SDL_RenderCopy(_renderer, canvas.get(), nullptr, &corner);
  }
  // Reading a pixel waits until all of it has been drawn.
  const SDL_Rect first{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(_renderer, &first, SDL_PIXELFORMAT_RGBA32, &pixel, int(sizeof(Pixel)));
}

const AtlasRegion& Batch::SlowImage(const AtlasKey& key, ImageMaker::Make make, ImageMaker::Priority priority) {
  if (const AtlasRegion* region = _atlas->Find(key)) return *region;
  if (!_isWindow) {
    AtlasImage made = make();
    return Insert(key, made);
  }
  _maker.Request(key, std::move(make), priority);
  _lacksImages = true;
  _lacksUrgentImages |= priority == ImageMaker::Priority::Urgent;
  static const AtlasRegion kNothing;
  return kNothing;
}

bool Batch::InsertMade() {
  if (_pixelsToInsert <= 0) return false;
  auto made = _maker.TakeMade(_pixelsToInsert);
  for (auto& [key, image] : made) {
    _pixelsToInsert -= int(image.picture.Pixels().size());
    Insert(key, image);
  }
  return !made.empty();
}

const AtlasRegion& Batch::Insert(const AtlasKey& key, AtlasImage& image) {
  ++_stats.rasterized;
  _atlasChanged = true;
  const AtlasRegion* region = _atlas->Insert(key, image);
  // Full: first what neither this frame nor the one shown uses goes, then what only the one shown does, and only then
  // everything, so that what this frame has drawn so far is made again only when it alone needs more than there is.
  if (region == nullptr && _atlas->Evict(_shownFrame.value_or(_frame))) region = _atlas->Insert(key, image);
  if (region == nullptr && _shownFrame && *_shownFrame < _frame && _atlas->Evict(_frame)) {
    _atlasEmptied = true;
    region = _atlas->Insert(key, image);
  }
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
  _atlasEmptied = true;
  const int larger = _atlas->Side() * 2;
  if (_recycledSinceWhole && larger <= LargestAtlasSide(_renderer)) {
    NewAtlas(larger);
    _recycledSinceWhole = false;
  } else {
    _atlas->Clear();
    _recycledSinceWhole = true;
  }
}

}  // namespace engine
