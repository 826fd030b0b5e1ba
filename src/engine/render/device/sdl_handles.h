#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Picture;

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Throws with `failure` and SDL's reason for it.
[[noreturn]] void ThrowSdlError(const char* failure);

/// Takes over a surface of any format; null gives an empty picture.
Picture ToPicture(SDL_Surface* surface);
/// A surface over the picture's own pixels, only to be read.
SdlHandle<SDL_Surface> ViewAsSurface(const Picture& picture);

/// Takes over what an SDL call returned, and throws if that is null.
template <class T>
SdlHandle<T> Own(T* object, const char* failure) {
  if (object == nullptr) ThrowSdlError(failure);
  return SdlHandle<T>(object);
}

}  // namespace engine
