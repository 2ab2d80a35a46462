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
  /// Triangles that go to the device in one call: those of items with one texture, which nothing
  /// drawn between them overlaps. A driver's cost is mostly per call, and a screen alternates
  /// textures often, as a row of badges does with their discs and captions.
  struct Batch {
    SDL_Texture* texture = nullptr;
    /// The box around the triangles, in device pixels.
    SDL_FPoint low{};
    SDL_FPoint high{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  void Draw(const DrawList& list);
  /// Puts the item's triangles into the earliest batch that may draw them, or a new one.
  void Add(const Shape& shape, const Mesh& mesh, float screenHeight);
  /// Puts the mesh's triangles into the batch as they are, less any that have no area.
  void Append(const Mesh& mesh, Vec2 extent, float screenHeight, Batch& batch) const;

  SdlPtr<SDL_Renderer> _device;
  /// SDL's software renderer, which keeps corners on whole pixels.
  bool _isSoftware;
  DiscStamps _discs;
  TextureCache _textures;
  /// The first `_batchCount` are this frame's; the rest keep their memory for the next.
  std::vector<Batch> _batches;
  std::size_t _batchCount = 0;
};

}  // namespace Engine
