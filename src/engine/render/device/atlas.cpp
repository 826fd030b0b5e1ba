#include "engine/render/device/atlas.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <ranges>

namespace engine {
namespace {

constexpr int kMargin = 2;
constexpr int kWhiteSide = 4;
constexpr int kShelfStep = 8;  ///< Shelf heights are multiples of this, so that letters of one size share a shelf.
constexpr int kTallShelf = 128;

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

const AtlasRegion* Atlas::Find(const AtlasKey& key) {
  // The top bits of a product depend on all bits of the key: the size of a letter, the scale of a sprite.
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
  Recent& recent = _recent[(std::uint64_t(AtlasKey::Hash()(key)) * kSpread) >> (64 - kRecentBits)];
  if (recent.entry == nullptr || recent.key != key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    recent = {key, &found->second};
  }
  Use(recent.entry->shelf);
  return &recent.entry->region;
}

void Atlas::AddMargin(AtlasImage& image) {
  if (image.hasMargin || image.picture.Empty()) return;
  image.picture = WithMargin(image.picture);
  image.hasMargin = true;
}

const AtlasRegion* Atlas::Insert(const AtlasKey& key, AtlasImage& image) {
  AtlasRegion region;
  int shelf = kNoShelf;
  if (!image.picture.Empty()) {
    AddMargin(image);
    const auto stored = Store(image.picture);
    if (!stored) return nullptr;
    const glm::ivec2 corner = stored->first;
    shelf = stored->second;
    region.uvOrigin = (glm::vec2(corner + kMargin) + glm::vec2(0, image.covered.y)) / float(_side);
    region.uvSpan = glm::vec2(image.covered.x, -image.covered.y) / float(_side);
    region.size = image.covered;
    region.offset = image.offset;
  }
  return &(_entries[key] = {region, image.owner, shelf}).region;
}

bool Atlas::Evict(FrameNumber keptFrom) {
  std::vector<bool> freed(_shelves.size());
  bool any = false;
  for (std::size_t index = 1; index < _shelves.size(); ++index) {  // The first holds the white.
    Shelf& shelf = _shelves[index];
    if (shelf.rows.height == 0 || shelf.lastUsed >= keptFrom) continue;
    Free(shelf.rows);
    shelf = {};
    freed[index] = true;
    any = true;
  }
  if (!any) return false;
  // An empty image takes no room, but its entry keeps the memory of its source: it goes once that has.
  std::erase_if(_entries, [&](const auto& entry) {
    return entry.second.shelf == kNoShelf ? entry.second.owner.expired() : bool(freed[std::size_t(entry.second.shelf)]);
  });
  _recent.fill({});
  return true;
}

void Atlas::Clear() {
  _entries.clear();
  _recent.fill({});
  _shelves.clear();
  _free = {{.top = 0, .height = _side}};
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

std::optional<std::pair<glm::ivec2, int>> Atlas::Store(Picture& picture) {
  const int index = ShelfFor(picture.Size());
  if (index == kNoShelf) return std::nullopt;
  Shelf& shelf = _shelves[std::size_t(index)];
  const glm::ivec2 corner(shelf.used, shelf.rows.top);
  shelf.used += picture.Size().x;
  Use(index);
  _patches.push_back({corner, std::move(picture)});
  return std::pair(corner, index);
}

int Atlas::ShelfFor(glm::ivec2 size) {
  int lowest = kNoShelf;
  for (std::size_t index = 0; index < _shelves.size(); ++index) {
    const Shelf& shelf = _shelves[index];
    const bool holds = shelf.rows.height >= size.y && shelf.used + size.x <= _side;
    if (holds && (lowest == kNoShelf || shelf.rows.height < _shelves[std::size_t(lowest)].rows.height)) {
      lowest = int(index);
    }
  }
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  const bool snug = lowest != kNoShelf && _shelves[std::size_t(lowest)].rows.height <= height * 3 / 2;
  // Tall shelves are stacked from the bottom up and short ones from the top down, so that the rows that shelves of
  // either kind leave when they go join those between the two stacks, and not only rows as short as they were.
  const bool isTall = height >= kTallShelf;
  const auto fits = [&](const Band& free) { return free.height >= height; };
  auto band = std::ranges::find_if(_free, fits);
  if (isTall) {
    const auto nearestBottom = std::ranges::find_if(_free | std::views::reverse, fits);
    band = nearestBottom == _free.rend() ? _free.end() : std::prev(nearestBottom.base());
  }
  if (snug || band == _free.end() || size.x > _side) return lowest;
  const Shelf shelf{.rows = {.top = isTall ? band->top + band->height - height : band->top, .height = height}};
  if (!isTall) band->top += height;
  band->height -= height;
  if (band->height == 0) _free.erase(band);
  const auto spare = std::ranges::find_if(_shelves, [](const Shelf& other) { return other.rows.height == 0; });
  if (spare != _shelves.end()) {
    *spare = shelf;
    return int(spare - _shelves.begin());
  }
  _shelves.push_back(shelf);
  return int(_shelves.size()) - 1;
}

void Atlas::Free(Band rows) {
  auto at = _free.insert(std::ranges::upper_bound(_free, rows.top, {}, &Band::top), rows);
  const auto touches = [](const Band& upper, const Band& lower) { return upper.top + upper.height == lower.top; };
  if (std::next(at) != _free.end() && touches(*at, *std::next(at))) {
    at->height += std::next(at)->height;
    _free.erase(std::next(at));
  }
  if (at != _free.begin() && touches(*std::prev(at), *at)) {
    std::prev(at)->height += at->height;
    _free.erase(at);
  }
}

}  // namespace engine
