#pragma once

#include <vector>

#include "engine/display/texture_cache.h"
#include "engine/graphics/disc_stamps.h"
#include "engine/graphics/tessellator.h"

namespace Engine {

/// Turns draw lists into pixels on the graphics device of one window.
class Renderer {
 public:
  /// Throws `std::runtime_error` if nothing can draw into the window.
  Renderer(SDL_Window& window, bool waitForRefresh);

  SDL_Renderer& Device() const { return *_device; }

  /// Draws the list and shows it in the window.
  void Present(const DrawList& list);

  /// Draws the list out of sight and returns its pixels.
  Bitmap Capture(const DrawList& list);

  /// Call when the device has lost its textures.
  void ForgetTextures() { _textures.Clear(); }

 private:
  void Draw(const DrawList& list);
  void Draw(const Shape& shape, const Mesh& mesh, float screenHeight);

  SdlPtr<SDL_Renderer> _device;
  DiscStamps _discs;
  TextureCache _textures;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace Engine
