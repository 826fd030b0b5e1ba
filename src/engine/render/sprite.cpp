/*
 * Loads pictures by resource path and hands them out as sprites that share one parsed artwork.
 * Load goes through a cache keyed by the path without its extension, so loading a path again gives
 * an equal sprite. FromPng bypasses the cache, so its sprites are equal only to their own copies.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/resources.h"
#include "engine/core/slot.h"
#include "engine/render/artwork.h"

namespace engine {
namespace {

const Resources::Extensions kExtensions = {".svg", ".png"};

struct LoadedArtwork : std::map<std::string, std::shared_ptr<const Artwork>, std::less<>> {};

std::shared_ptr<const Artwork> ReadArtwork(std::string_view path) {
  const std::string file = Resources::Require(path, kExtensions);
  const std::string bytes = Resources::Read(file);
  const auto format = file.ends_with(".svg") ? Artwork::Format::Svg : Artwork::Format::Png;
  auto artwork = Artwork::Parse(std::string(path), format, {bytes.begin(), bytes.end()});
  if (!artwork) throw AssetError(fmt::format("{} has no valid size or view box", file));
  return artwork;
}

}  // namespace

Sprite Sprite::Load(std::string_view resourcePath) {
  LoadedArtwork& loaded = Cache<LoadedArtwork>();
  auto entry = loaded.find(resourcePath);
  // The artwork is read before the entry is made, so a failed load leaves nothing behind and the
  // next call tries again.
  if (entry == loaded.end()) entry = loaded.emplace(resourcePath, ReadArtwork(resourcePath)).first;
  return Sprite(entry->second);
}

Sprite Sprite::Find(std::string_view resourcePath) {
  // The cache is asked first, which spares loaded paths the search for a file. An asset that
  // exists but is malformed still throws, from Load.
  const bool exists = Cache<LoadedArtwork>().contains(resourcePath) || Resources::Find(resourcePath, kExtensions);
  return exists ? Load(resourcePath) : Sprite();
}

Sprite Sprite::FromPng(std::vector<std::uint8_t> png, std::string name) {
  return Sprite(Artwork::Parse(std::move(name), Artwork::Format::Png, std::move(png)));
}

const std::string& Sprite::Path() const {
  // Static, so that the reference returned for an empty sprite stays valid.
  static const std::string kNone;
  return _artwork ? _artwork->Path() : kNone;
}

std::string Sprite::Name() const { return std::string(Resources::NameOf(Path())); }

glm::vec2 Sprite::Size() const { return _artwork ? _artwork->Bounds().Size() : glm::vec2(0); }

Rect Sprite::WorldBounds() const {
  if (!_artwork) return {};
  // A PNG of 200 by 100 pixels runs from -100 to 100 and -50 to 50, which gives -1 to 1 and -0.5
  // to 0.5.
  return {_artwork->Bounds().min / kUnitsPerWorldUnit, _artwork->Bounds().max / kUnitsPerWorldUnit};
}

}  // namespace engine
