#include "engine/render/device/atlas.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kMargin = 2;
constexpr int kWhiteSide = 4;
constexpr int kShelfStep = 8;  ///< Shelf heights are multiples of this, so that letters of one size share a shelf.

/// Filtering mixes in the colour of transparent pixels, which would give every edge a dark fringe.
void SpreadColorIntoClearPixels(Picture& picture) {
  for (int y = 0; y + 1 < picture.Size().y; ++y) {
    Pixel* upper = &picture.At(0, y);
    Pixel* lower = &picture.At(0, y + 1);
    for (int x = 0; x + 1 < picture.Size().x; ++x) {
      if ((upper[x].a | upper[x + 1].a | lower[x].a | lower[x + 1].a) == 0) continue;
      // Nothing is clear, as within most pictures.
      if (upper[x].a != 0 && upper[x + 1].a != 0 && lower[x].a != 0 && lower[x + 1].a != 0) continue;
      const std::array block = {upper + x, upper + x + 1, lower + x, lower + x + 1};
      const Pixel seen = **std::ranges::find_if(block, &Pixel::a);
      for (Pixel* pixel : block) {
        if (pixel->a == 0) *pixel = {seen.r, seen.g, seen.b, 0};
      }
    }
  }
}

Picture WithMargin(const Picture& picture) {
  Picture padded(picture.Size() + 2 * kMargin);
  padded.Blit(picture, glm::ivec2(kMargin));
  SpreadColorIntoClearPixels(padded);
  return padded;
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, int side)
    : _texture(Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side),
                   "Cannot make the atlas")),
      _side(side) {
  SDL_SetTextureBlendMode(Texture(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(Texture(), SDL_ScaleModeLinear);
  Clear();
}

const AtlasRegion* Atlas::Find(const AtlasKey& key) const {
  // The top bits of a product depend on all bits of the key: the size of a letter, the scale of a sprite.
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
  Recent& recent = _recent[(std::uint64_t(AtlasKey::Hash()(key)) * kSpread) >> (64 - kRecentBits)];
  if (recent.region != nullptr && recent.key == key) return recent.region;
  const auto found = _entries.find(key);
  if (found == _entries.end()) return nullptr;
  recent = {key, &found->second.region};
  return recent.region;
}

void Atlas::AddMargin(AtlasImage& image) {
  if (image.hasMargin || image.picture.Empty()) return;
  image.picture = WithMargin(image.picture);
  image.hasMargin = true;
}

const AtlasRegion* Atlas::Insert(const AtlasKey& key, AtlasImage& image) {
  AtlasRegion region;
  if (!image.picture.Empty()) {
    AddMargin(image);
    const std::optional<glm::ivec2> corner = Store(image.picture);
    if (!corner) return nullptr;
    region.uvOrigin = (glm::vec2(*corner + kMargin) + glm::vec2(0, image.covered.y)) / float(_side);
    region.uvSpan = glm::vec2(image.covered.x, -image.covered.y) / float(_side);
    region.size = image.covered;
    region.offset = image.offset;
  }
  return &(_entries[key] = {region, image.owner}).region;
}

void Atlas::Clear() {
  _entries.clear();
  _recent.fill({});
  _shelves.clear();
  _patches.clear();
  Picture white(glm::ivec2(kWhiteSide), {255, 255, 255, 255});
  Store(white);
}

void Atlas::Upload() {
  for (const auto& [corner, picture] : _patches) {
    const SDL_Rect place = {corner.x, corner.y, picture.Size().x, picture.Size().y};
    SDL_UpdateTexture(Texture(), &place, picture.Pixels().data(), place.w * int(sizeof(Pixel)));
  }
  _patches.clear();
}

std::optional<glm::ivec2> Atlas::Store(Picture& picture) {
  Shelf* shelf = ShelfFor(picture.Size());
  if (shelf == nullptr) return std::nullopt;
  const glm::ivec2 corner(shelf->used, shelf->top);
  shelf->used += picture.Size().x;
  _patches.push_back({corner, std::move(picture)});
  return corner;
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
  Shelf* lowest = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool holds = shelf.height >= size.y && shelf.used + size.x <= _side;
    if (holds && (lowest == nullptr || shelf.height < lowest->height)) lowest = &shelf;
  }
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  const bool snug = lowest != nullptr && lowest->height <= height * 3 / 2;
  if (snug || top + height > _side || size.x > _side) return lowest;
  return &_shelves.emplace_back(Shelf{.top = top, .height = height});
}

}  // namespace engine
