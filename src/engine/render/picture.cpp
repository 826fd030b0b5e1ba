#include "engine/render/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/core/math.h"
#include "engine/render/device/sdl_handles.h"

namespace engine {
namespace {

/// The signature and the head of the first chunk; the width and the height follow.
constexpr std::array<std::uint8_t, 16> kPngStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};

std::uint32_t ReadBigEndian(std::span<const std::uint8_t, 4> bytes) {
  std::uint32_t value = 0;
  for (const std::uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

std::uint8_t ToByte(float unit) { return std::uint8_t(Clamp01(unit) * 255 + 0.5f); }

std::size_t AppendToVector(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  const auto* first = static_cast<const std::uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size * count);
  return count;
}

/// Colours count by their alpha, so that transparent pixels do not darken an edge.
Pixel Average(const Picture& picture, glm::vec2 from, glm::vec2 to) {
  const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(to)), picture.Size());
  const auto covered = [](int cell, float low, float high) {
    return std::min(float(cell + 1), high) - std::max(float(cell), low);
  };
  glm::vec4 sum(0);
  for (int y = int(from.y); y < end.y; ++y) {
    for (int x = int(from.x); x < end.x; ++x) {
      const Pixel& pixel = picture.At(x, y);
      const float weight = covered(x, from.x, to.x) * covered(y, from.y, to.y) * float(pixel.a);
      sum += glm::vec4(pixel.r, pixel.g, pixel.b, 1) * weight;
    }
  }
  if (sum.a <= 0) return {};
  const glm::vec4 color = sum / (sum.a * 255);
  const float area = (to.x - from.x) * (to.y - from.y);
  return Pixel::From({color.r, color.g, color.b, sum.a / (area * 255)});
}

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Picture::Picture(glm::ivec2 size, Pixel fill)
    : _size(glm::max(size, 0)), _pixels(std::size_t(_size.x) * _size.y, fill) {}

std::optional<glm::ivec2> Picture::PngSize(std::span<const std::uint8_t> png) {
  constexpr std::size_t kWidthAt = kPngStart.size();
  if (png.size() < kWidthAt + 8 || !std::ranges::equal(png.first<kWidthAt>(), kPngStart)) return std::nullopt;
  const std::uint32_t width = ReadBigEndian(png.subspan<kWidthAt, 4>());
  const std::uint32_t height = ReadBigEndian(png.subspan<kWidthAt + 4, 4>());
  if (std::min(width, height) == 0 || std::max(width, height) > kMaxDecodedSide) return std::nullopt;
  return glm::ivec2(width, height);
}

std::optional<Picture> Picture::DecodePng(std::span<const std::uint8_t> png) {
  if (!PngSize(png)) return std::nullopt;
  Picture picture = ToPicture(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1, "PNG"));
  if (picture.Empty()) return std::nullopt;
  return picture;
}

std::vector<std::uint8_t> Picture::EncodePng() const {
  std::vector<std::uint8_t> png;
  SDL_RWops stream{};
  stream.write = AppendToVector;
  stream.hidden.unknown.data1 = &png;
  if (IMG_SavePNG_RW(ViewAsSurface(*this).get(), &stream, 0) != 0) ThrowSdlError("Cannot encode a PNG");
  return png;
}

void Picture::Blit(const Picture& source, glm::ivec2 corner) {
  const glm::ivec2 from = glm::max(corner, 0);
  const glm::ivec2 to = glm::min(corner + source._size, _size);
  for (int y = from.y; y < to.y && from.x < to.x; ++y) {
    std::copy_n(&source.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
  }
}

Picture Picture::Scaled(glm::ivec2 size) const {
  if (size == _size) return *this;
  Picture result(size);
  const glm::vec2 step = glm::vec2(_size) / glm::vec2(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      result.At(x, y) = Average(*this, glm::vec2(x, y) * step, glm::vec2(x + 1, y + 1) * step);
    }
  }
  return result;
}

}  // namespace engine
