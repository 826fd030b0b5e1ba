/*
 * Frees SDL objects through one deleter, turns SDL failures into exceptions, and passes pixels
 * between surfaces and pictures, copying them one way and sharing them the other.
 */
#include "engine/render/device/sdl_handles.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/picture.h"

namespace engine {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(const char* failure) { throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError())); }

Picture ToPicture(SDL_Surface* surface) {
  SdlHandle<SDL_Surface> rgba(surface);
  if (rgba && (rgba->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface))) {
    // The conversion reads the old surface before `reset` frees it; if it fails, the handle is
    // null and the picture comes out empty.
    rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) return {};

  Picture picture({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h && rgba->w > 0; ++y) {
    const auto* row = static_cast<const std::byte*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
    // Rows are copied one by one, as `pitch` may be larger than the width times the pixel size.
    std::memcpy(&picture.At(0, y), row, rgba->w * sizeof(Pixel));
  }
  return picture;
}

SdlHandle<SDL_Surface> ViewAsSurface(const Picture& picture) {
  const glm::ivec2 size = picture.Size();
  auto* pixels = const_cast<Pixel*>(picture.Pixels().data());  // SDL has no read-only surface.
  // The surface neither copies nor frees these pixels, so the picture must outlive it.
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, size.x * int(sizeof(Pixel)),
                                                SDL_PIXELFORMAT_RGBA32),
             "Cannot make a surface");
}

}  // namespace engine
