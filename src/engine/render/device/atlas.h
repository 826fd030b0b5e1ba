#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/device/sdl_handles.h"
#include "engine/render/picture.h"

namespace engine {

struct AtlasKey {
  const void* source = nullptr;
  std::uint64_t variant = 0;

  bool operator==(const AtlasKey&) const = default;

  struct Hash {
    std::size_t operator()(const AtlasKey& key) const noexcept {
      return std::hash<const void*>()(key.source) * 31 + key.variant;
    }
  };
};

/// What is put into the atlas.
struct AtlasImage {
  Picture picture;
  glm::vec2 covered{0};  ///< The pixels in use, from the top left corner.
  glm::vec2 offset{0};   ///< For the user of the image: the atlas only keeps it.
  /// The owner of the key's source. While this is held, nothing else can get that address: a weak pointer keeps the
  /// memory of an object that `std::make_shared` made.
  std::weak_ptr<const void> owner;
  bool hasMargin = false;  ///< The picture has the clear margin that the atlas keeps round each image.
};

/// Where an image lies in the atlas. It has a clear margin, so it may be sampled one pixel beyond its edges.
struct AtlasRegion {
  glm::vec2 uvOrigin{0};  ///< Of the bottom left corner.
  glm::vec2 uvSpan{0};    ///< From there to the top right corner.
  glm::vec2 size{0};      ///< In pixels; zero for an empty image.
  glm::vec2 offset{0};

  /// `point` runs from 0 to 1 over the image, y up.
  glm::vec2 Uv(glm::vec2 point) const { return uvOrigin + uvSpan * point; }
};

/// The one texture that everything is drawn from, so that shapes, sprites and letters share their draw calls.
/// It is white at (0, 0). Images lie on shelves, rows of one height, which are stacked in bands of free rows. When it
/// is full, the shelves whose images were last used before a given frame go whole, and their rows are free again.
class Atlas {
 public:
  using FrameNumber = std::uint64_t;

  Atlas(SDL_Renderer* renderer, int side);

  SDL_Texture* Texture() const { return _texture.get(); }
  int Side() const { return _side; }

  /// What is found or inserted from now on is used in this frame.
  void StartFrame(FrameNumber frame) { _frame = frame; }
  /// Marks the image used in this frame.
  const AtlasRegion* Find(const AtlasKey& key);
  /// Gives the picture the margin that it will have in the atlas; on any thread, so that inserting it costs less.
  static void AddMargin(AtlasImage& image);
  /// Null if there is no room. Otherwise the picture is taken.
  const AtlasRegion* Insert(const AtlasKey& key, AtlasImage& image);
  /// Frees every shelf none of whose images was used in `keptFrom` or since. Whether any was freed.
  bool Evict(FrameNumber keptFrom);
  void Clear();
  /// Brings the texture up to date. The driver makes each change wait for its drawing, so they are made together.
  void Upload();

 private:
  /// Rows of the texture, from `top` down.
  struct Band {
    int top = 0;
    int height = 0;
  };
  struct Shelf {
    Band rows;  ///< No rows: the shelf is free, and its place in the list may be taken by a new one.
    int used = 0;
    FrameNumber lastUsed = 0;
  };
  static constexpr int kNoShelf = -1;  ///< That of an empty image, which takes no room.
  struct Entry {
    AtlasRegion region;
    std::weak_ptr<const void> owner;
    int shelf = kNoShelf;
  };
  struct Patch {
    glm::ivec2 corner;
    Picture picture;
  };
  /// A frame asks for the same few hundred images again and again, mostly one after another (the particles of one
  /// system, the letters of one label): a small table in front of the map answers most of them.
  struct Recent {
    AtlasKey key;
    const Entry* entry = nullptr;
  };
  static constexpr int kRecentBits = 8;

  /// Returns the top left corner that the picture got and the shelf it is on, and then takes the picture.
  std::optional<std::pair<glm::ivec2, int>> Store(Picture& picture);
  int ShelfFor(glm::ivec2 size);
  void Use(int shelf) {
    if (shelf != kNoShelf) _shelves[std::size_t(shelf)].lastUsed = _frame;
  }
  /// Gives the rows back to the bands, joined with those they touch.
  void Free(Band rows);

  SdlHandle<SDL_Texture> _texture;
  int _side;
  FrameNumber _frame = 0;
  std::vector<Shelf> _shelves;
  std::vector<Band> _free;      ///< From the top down, none touching another.
  std::vector<Patch> _patches;  ///< Stored, but not yet uploaded.
  std::unordered_map<AtlasKey, Entry, AtlasKey::Hash>
      _entries;                                                 ///< Its nodes, and so the regions, stay where they are.
  std::array<Recent, std::size_t(1) << kRecentBits> _recent{};  ///< Emptied with the map, and when shelves go.
};

}  // namespace engine
