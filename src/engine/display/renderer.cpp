#include "engine/display/renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/display/software_triangles.h"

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

/// How many batches back an item may join one, past batches that it does not overlap.
constexpr std::size_t LOOK_BACK = 64;

bool IsSoftware(SDL_Renderer& device) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Screen pixels to one pixel of the shape's picture, along the axis that has more of them.
float PictureScale(const Shape& shape) {
  const Vec2 onScreen = shape.outline.rect.Size() * shape.outline.toScreen.Scale();
  const Vec2 scale = onScreen / (shape.picture->Size().ToVec2() * shape.crop.Size());
  return std::max(scale.x, scale.y);
}

/// Where the shape's picture lies in its texture, of which it covers `extent`.
TextureSpan SpanOf(const Shape& shape, SDL_Texture& texture, Vec2 extent) {
  Vec2Int size;
  SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y);
  const Vec2 pictureTexels = extent * size.ToVec2();
  const Vec2 onScreen = shape.outline.rect.Size() * shape.outline.toScreen.Scale();
  const Vec2 shown = shape.crop.Size() * pictureTexels;
  return {size, pictureTexels, onScreen.x * onScreen.y / (shown.x * shown.y)};
}

}  // namespace

Renderer::Renderer(SDL_Window& window, bool waitForRefresh)
    : _device(CreateDevice(window, waitForRefresh)),
      _isSoftware(IsSoftware(*_device)),
      _textures(*_device, _isSoftware) {}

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
  _batchCount = 0;
  for (const auto& [shape, clip] : list.items) {
    const DrawList::Item item{_discs.For(shape).value_or(shape), clip};
    const Mesh& mesh = tessellator.Triangulate(item);
    if (!mesh.indices.empty()) Add(item.shape, mesh, static_cast<float>(list.size.y));
  }
  for (const Batch& batch : std::span(_batches).first(_batchCount)) {
    SDL_RenderGeometry(_device.get(), batch.texture, batch.vertices.data(),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
  }
  _textures.Sweep();
}

void Renderer::Add(const Shape& shape, const Mesh& mesh, float screenHeight) {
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
  SDL_FPoint low{mesh.vertices[0].position.x, screenHeight - mesh.vertices[0].position.y};
  SDL_FPoint high = low;
  for (const Vertex& vertex : mesh.vertices) {
    const SDL_FPoint at{vertex.position.x, screenHeight - vertex.position.y};
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  if (_isSoftware) {
    // Its corners are moved to whole pixels, up to half a pixel out of the box.
    low = {low.x - 1, low.y - 1};
    high = {high.x + 1, high.y + 1};
  }

  // An item may be drawn before those that it does not overlap, with no pixel changed. Boxes that
  // only touch count as overlapping.
  Batch* batch = nullptr;
  const std::size_t oldest = _batchCount > LOOK_BACK ? _batchCount - LOOK_BACK : 0;
  for (std::size_t i = _batchCount; i-- > oldest;) {
    Batch& earlier = _batches[i];
    if (earlier.texture == texture) {
      batch = &earlier;
      break;
    }
    if (earlier.low.x <= high.x && low.x <= earlier.high.x && earlier.low.y <= high.y &&
        low.y <= earlier.high.y) {
      break;
    }
  }
  if (batch) {
    batch->low = {std::min(batch->low.x, low.x), std::min(batch->low.y, low.y)};
    batch->high = {std::max(batch->high.x, high.x), std::max(batch->high.y, high.y)};
  } else {
    if (_batchCount == _batches.size()) _batches.emplace_back();
    batch = &_batches[_batchCount++];
    batch->texture = texture;
    batch->low = low;
    batch->high = high;
    batch->vertices.clear();
    batch->indices.clear();
  }

  if (texture && _isSoftware) {
    AddForSoftware(mesh, SpanOf(shape, *texture, extent), screenHeight, batch->vertices,
                   batch->indices);
  } else {
    Append(mesh, extent, screenHeight, *batch);
  }
}

void Renderer::Append(const Mesh& mesh, Vec2 extent, float screenHeight, Batch& batch) const {
  const std::size_t first = batch.vertices.size();
  for (const Vertex& vertex : mesh.vertices) {
    const Pixel color = vertex.color.ToPixel();
    SDL_FPoint at{vertex.position.x, screenHeight - vertex.position.y};
    // It would cut off the fractions of pixels.
    if (_isSoftware) at = {std::round(at.x), std::round(at.y)};
    batch.vertices.push_back({at,
                              {color.r, color.g, color.b, color.a},
                              {Clamp01(vertex.picturePoint.x * extent.x),
                               Clamp01((1 - vertex.picturePoint.y) * extent.y)}});
  }
  const auto corner = [&](std::size_t index) {
    return batch.vertices[first + static_cast<std::size_t>(mesh.indices[index])].position;
  };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    // Corners moved to whole pixels may meet, and the software renderer mistakes a triangle without
    // area for half of a rectangle.
    const SDL_FPoint a = corner(i);
    const SDL_FPoint b = corner(i + 1);
    const SDL_FPoint c = corner(i + 2);
    if ((b.x - a.x) * (c.y - a.y) == (b.y - a.y) * (c.x - a.x)) continue;
    for (std::size_t k = i; k < i + 3; ++k) {
      batch.indices.push_back(static_cast<int>(first) + mesh.indices[k]);
    }
  }
}

}  // namespace Engine
