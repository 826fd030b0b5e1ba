/*
 * Decodes and encodes PNG through SDL_image, and copies and resamples pictures in memory.
 * DecodePng lets PngSize judge the header first, so that a picture with too long a side is refused
 * before SDL_image sees it. EncodePng gathers its output through a write callback. Scaled works
 * out the weights for each axis once and then applies them in two passes.
 */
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

// The first byte ends up highest: 0, 0, 2, 0 reads as 512.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t, 4> bytes) {
  std::uint32_t value = 0;
  for (const std::uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

// Adding a half rounds to the nearest step, so 0.5 becomes 128. The clamp keeps the conversion
// within a byte.
std::uint8_t ToByte(float unit) { return std::uint8_t(Clamp01(unit) * 255 + 0.5f); }

// The write callback of an SDL stream whose `data1` points to the vector. It returns the number of
// items, not bytes, as SDL expects; a smaller number would mean a failed write.
std::size_t AppendToVector(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  const auto* first = static_cast<const std::uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size * count);
  return count;
}

/// How much of each source cell one cell of the result covers, along one axis.
struct Taps {
  // The source cell that the first weight belongs to; the others follow it without gaps.
  int first = 0;
  std::vector<float> weights;
};

// Going from 5 cells to 2, each result cell spans 2.5: the first takes cells 0 to 2 with weights
// 1, 1 and 0.5, the second cells 2 to 4 with 0.5, 1 and 1. Both lengths must be above zero.
std::vector<Taps> TapsOf(int from, int to) {
  const float step = float(from) / float(to);
  std::vector<Taps> taps(static_cast<std::size_t>(to));
  for (int cell = 0; cell < to; ++cell) {
    const float low = float(cell) * step;
    // Rounding could otherwise carry the last cell past the end of the source.
    const float high = std::min(float(cell + 1) * step, float(from));
    Taps& tap = taps[std::size_t(cell)];
    tap.first = int(low);
    for (int source = tap.first; float(source) < high && source < from; ++source) {
      tap.weights.push_back(std::min(float(source + 1), high) - std::max(float(source), low));
    }
  }
  return taps;
}

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// Negative sides become zero. `_size` must stay declared before `_pixels`, whose length is
// computed from the clamped value.
Picture::Picture(glm::ivec2 size, Pixel fill)
    : _size(glm::max(size, 0)), _pixels(std::size_t(_size.x) * _size.y, fill) {}

std::optional<glm::ivec2> Picture::PngSize(std::span<const std::uint8_t> png) {
  constexpr std::size_t kWidthAt = kPngStart.size();
  // The two sizes take four bytes each after the 16 fixed ones, so fewer than 24 bytes are refused
  // before anything is read.
  if (png.size() < kWidthAt + 8 || !std::ranges::equal(png.first<kWidthAt>(), kPngStart)) return std::nullopt;
  const std::uint32_t width = ReadBigEndian(png.subspan<kWidthAt, 4>());
  const std::uint32_t height = ReadBigEndian(png.subspan<kWidthAt + 4, 4>());
  // Compared while still unsigned, so a huge side cannot turn negative and pass.
  if (std::min(width, height) == 0 || std::max(width, height) > kMaxDecodedSide) return std::nullopt;
  return glm::ivec2(width, height);
}

std::optional<Picture> Picture::DecodePng(std::span<const std::uint8_t> png) {
  if (!PngSize(png)) return std::nullopt;
  // The 1 makes SDL_image close the stream, whether or not the decoding succeeds.
  Picture picture = ToPicture(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1, "PNG"));
  if (picture.Empty()) return std::nullopt;
  return picture;
}

std::vector<std::uint8_t> Picture::EncodePng() const {
  std::vector<std::uint8_t> png;
  SDL_RWops stream{};
  stream.write = AppendToVector;
  stream.hidden.unknown.data1 = &png;
  // The 0 leaves the stream open, as it is a local with no close callback.
  if (IMG_SavePNG_RW(ViewAsSurface(*this).get(), &stream, 0) != 0) ThrowSdlError("Cannot encode a PNG");
  return png;
}

void Picture::Blit(const Picture& source, glm::ivec2 corner) {
  // A source 5 wide at x = -2 fills columns 0 to 2 from its own columns 2 to 4.
  const glm::ivec2 from = glm::max(corner, 0);
  const glm::ivec2 to = glm::min(corner + source._size, _size);
  // The test on x keeps `At` from being asked for a pixel outside when the two do not overlap
  // sideways.
  for (int y = from.y; y < to.y && from.x < to.x; ++y) {
    std::copy_n(&source.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
  }
}

/// Each cell of the result averages the source cells under it, a row at a time and then a column at a time.
/// Colours count by their alpha, so that transparent pixels do not darken an edge.
Picture Picture::Scaled(glm::ivec2 size) const {
  if (size == _size) return *this;
  Picture result(size);
  // Also keeps a side of zero away from TapsOf, which divides by it.
  if (Empty() || result.Empty()) return result;
  const std::vector<Taps> columns = TapsOf(_size.x, size.x);
  const std::vector<Taps> rows = TapsOf(_size.y, size.y);
  // Premultiplied, the rows of the source already narrowed.
  std::vector<glm::vec4> narrowed(std::size_t(size.x) * _size.y);
  for (int y = 0; y < _size.y; ++y) {
    const Pixel* source = &At(0, y);
    glm::vec4* target = &narrowed[std::size_t(y) * size.x];
    for (int x = 0; x < size.x; ++x) {
      const Taps& tap = columns[std::size_t(x)];
      glm::vec4 sum(0);
      for (std::size_t i = 0; i < tap.weights.size(); ++i) {
        const Pixel& pixel = source[tap.first + int(i)];
        // The fourth component sums the weighted alpha alone, which the second pass needs to
        // divide the colour by.
        const float weight = tap.weights[i] * float(pixel.a);
        sum += glm::vec4(pixel.r, pixel.g, pixel.b, 1) * weight;
      }
      target[x] = sum;
    }
  }
  // The number of source cells under one result cell, by which the summed alpha becomes an
  // average.
  const float area = float(_size.x) / float(size.x) * float(_size.y) / float(size.y);
  for (int y = 0; y < size.y; ++y) {
    const Taps& tap = rows[std::size_t(y)];
    for (int x = 0; x < size.x; ++x) {
      glm::vec4 sum(0);
      for (std::size_t i = 0; i < tap.weights.size(); ++i) {
        sum += narrowed[std::size_t(tap.first + int(i)) * size.x + x] * tap.weights[i];
      }
      // Nothing but transparent pixels lies below: the result keeps its default pixel, and there
      // is no division by zero.
      if (sum.a <= 0) continue;
      const glm::vec4 color = sum / (sum.a * 255);
      // An opaque red pixel and a transparent one merged into one give full red at alpha 128, not
      // a darker red.
      result.At(x, y) = Pixel::From({color.r, color.g, color.b, sum.a / (area * 255)});
    }
  }
  return result;
}

}  // namespace engine
