/*
 * Reads the bounds of an SVG or PNG from its bytes, and makes pixels from the same bytes whenever
 * they are asked for. `Parse` only looks for the size, so a file whose picture data is damaged can
 * still become an `Artwork`. `Rasterize` decodes anew on each call and keeps no result.
 */
#include "engine/render/artwork.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/render/device/sdl_handles.h"

namespace engine {
namespace {

/// The numbers at the start of an attribute's value.
std::vector<float> ReadAttribute(std::string_view tag, std::string_view name) {
  // The tag starts with "<svg", so no attribute is found at 0 and `tag[at - 1]` exists.
  std::size_t at = tag.find(name);
  while (at != std::string_view::npos && tag[at - 1] > ' ') at = tag.find(name, at + 1);  // As in "stroke-width".
  if (at == std::string_view::npos) return {};

  std::vector<float> numbers;
  at = tag.find_first_not_of("=\"' ", at + name.size());
  // Ends at the first thing that is no number, such as the closing quote: "64px" gives 64.
  while (at != std::string_view::npos) {
    float number = 0;
    const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
    if (error != std::errc() || !std::isfinite(number)) break;
    numbers.push_back(number);
    at = tag.find_first_not_of(", \t\r\n", end - tag.data());
  }
  return numbers;
}

std::optional<Rect> SvgBounds(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::size_t start = text.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view tag = text.substr(start, text.find('>', start) - start);

  std::vector<float> box = ReadAttribute(tag, "viewBox");
  if (box.empty()) {
    box = {0, 0};
    for (const std::string_view side : {"width", "height"}) {
      std::ranges::copy(ReadAttribute(tag, side), std::back_inserter(box));
    }
  }
  // Also keeps `Rasterize` from dividing by zero.
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) return std::nullopt;
  // A view box of "0 0 32 16" becomes (0, -16) to (32, 0).
  return Rect{{box[0], -box[1] - box[3]}, {box[0] + box[2], -box[1]}};  // An SVG's y points down.
}

std::optional<Rect> PngBounds(std::span<const std::uint8_t> bytes) {
  const std::optional<glm::ivec2> size = Picture::PngSize(bytes);
  if (!size) return std::nullopt;
  // Centred, one unit per pixel, which is why `FinestScale` is 1.
  return Rect{glm::vec2(*size) * -0.5f, glm::vec2(*size) * 0.5f};
}

}  // namespace

std::shared_ptr<const Artwork> Artwork::Parse(std::string path, Format format, std::vector<std::uint8_t> bytes) {
  const std::optional<Rect> bounds = format == Format::Svg ? SvgBounds(bytes) : PngBounds(bytes);
  if (!bounds) return nullptr;
  return std::make_shared<Artwork>(std::move(path), format, std::move(bytes), *bounds);
}

Artwork::Artwork(std::string path, Format format, std::vector<std::uint8_t> bytes, const Rect& bounds)
    : _path(std::move(path)), _format(format), _bytes(std::move(bytes)), _bounds(bounds) {}

float Artwork::FinestScale() const { return _format == Format::Png ? 1 : std::numeric_limits<float>::infinity(); }

Artwork::Raster Artwork::Rasterize(float scale) const {
  // Rounded up and at least 1, so a tiny scale still leaves a pixel.
  const glm::vec2 size = glm::max(glm::ceil(_bounds.Size() * scale), 1.f);
  if (_format == Format::Png) {
    const std::optional<Picture> decoded = Picture::DecodePng(_bytes);
    return {decoded ? decoded->Scaled(size) : Picture(), size};
  }
  // The stream reads `_bytes` in place, and the loader leaves closing it to the caller.
  SDL_RWops* stream = SDL_RWFromConstMem(_bytes.data(), int(_bytes.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, int(size.x), int(size.y));
  SDL_RWclose(stream);
  // 30 x 10 units at scale 0.25 get 8 x 3 pixels; the smaller fit, 8 / 30, makes `covered` 8 x
  // 2.67.
  const glm::vec2 fit = size / _bounds.Size();  // The rasteriser keeps the proportions.
  return {ToPicture(surface), _bounds.Size() * std::min(fit.x, fit.y)};
}

}  // namespace engine
