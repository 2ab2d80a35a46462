#include "engine/graphics/sdl_support.h"

#include <stdexcept>

namespace Engine {

Bitmap ToBitmap(SDL_Surface& surface) {
  // Converting the surface, not its bare pixels, honours a palette and a colour key.
  const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw std::runtime_error(SDL_GetError());

  Bitmap bitmap(rgba->w, rgba->h);
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(), bitmap.BytesPerRow());
  return bitmap;
}

}  // namespace Engine
