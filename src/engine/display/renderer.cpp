#include "engine/display/renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

SdlPtr<SDL_Renderer> CreateDevice(SDL_Window& window, bool waitForRefresh) {
  const Uint32 flags =
      SDL_RENDERER_TARGETTEXTURE | (waitForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0);
  SdlPtr<SDL_Renderer> device(SDL_CreateRenderer(&window, -1, flags));
  if (!device) throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
  SDL_SetRenderDrawBlendMode(device.get(), SDL_BLENDMODE_BLEND);
  return device;
}

/// Screen pixels to one pixel of the shape's picture, along the axis that has more of them.
float PictureScale(const Shape& shape) {
  const Vec2 onScreen = shape.outline.rect.Size() * shape.outline.toScreen.Scale();
  const Vec2 scale = onScreen / (shape.picture->Size().ToVec2() * shape.crop.Size());
  return std::max(scale.x, scale.y);
}

}  // namespace

Renderer::Renderer(SDL_Window& window, bool waitForRefresh)
    : _device(CreateDevice(window, waitForRefresh)), _textures(*_device) {}

void Renderer::Present(const DrawList& list) {
  Draw(list);
  SDL_RenderPresent(_device.get());
}

Bitmap Renderer::Capture(const DrawList& list) {
  const SdlPtr<SDL_Texture> target(SDL_CreateTexture(
      _device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, list.size.x, list.size.y));
  if (!target || SDL_SetRenderTarget(_device.get(), target.get()) != 0) {
    throw std::runtime_error(fmt::format("Cannot capture the screen: {}", SDL_GetError()));
  }
  Draw(list);
  Bitmap bitmap(list.size.x, list.size.y);
  SDL_RenderReadPixels(_device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(),
                       bitmap.BytesPerRow());
  SDL_SetRenderTarget(_device.get(), nullptr);
  return bitmap;
}

void Renderer::Draw(const DrawList& list) {
  SDL_SetRenderDrawColor(_device.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(_device.get());
  Tessellator tessellator(list.clips);
  for (const auto& [shape, clip] : list.items) {
    const DrawList::Item item{_discs.For(shape).value_or(shape), clip};
    const Mesh& mesh = tessellator.Triangulate(item);
    if (!mesh.indices.empty()) Draw(item.shape, mesh, static_cast<float>(list.size.y));
  }
  _textures.Sweep();
}

void Renderer::Draw(const Shape& shape, const Mesh& mesh, float screenHeight) {
  SDL_Texture* texture = nullptr;
  Vec2 extent;
  if (shape.picture) {
    const bool isSmooth = shape.filter == TextureFilter::Bilinear;
    const auto& entry = _textures.Get(shape.picture, isSmooth ? PictureScale(shape) : 1);
    texture = entry.texture.get();
    extent = entry.extent;
    SDL_SetTextureScaleMode(texture, isSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }

  // The device counts downwards, on the screen and in textures alike.
  _vertices.clear();
  for (const Vertex& vertex : mesh.vertices) {
    const Pixel color = vertex.color.ToPixel();
    _vertices.push_back({{vertex.position.x, screenHeight - vertex.position.y},
                         {color.r, color.g, color.b, color.a},
                         {Clamp01(vertex.picturePoint.x * extent.x),
                          Clamp01((1 - vertex.picturePoint.y) * extent.y)}});
  }
  SDL_RenderGeometry(_device.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()),
                     mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

}  // namespace Engine
