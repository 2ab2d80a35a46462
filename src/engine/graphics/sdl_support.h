#pragma once

#include <SDL.h>

#include <memory>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// Frees the SDL object that an `SdlPtr` owns.
struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Copies a surface of any pixel format. Throws `std::runtime_error` if it cannot be converted.
Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace Engine
