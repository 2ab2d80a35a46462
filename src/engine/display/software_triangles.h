#pragma once

#include <vector>

#include "engine/graphics/sdl_support.h"
#include "engine/graphics/tessellator.h"

namespace Engine {

/// Where a textured mesh's picture lies in its texture.
struct TextureSpan {
  /// In texels.
  Vec2Int textureSize;
  /// The texels that the whole picture covers, from the top left.
  Vec2 pictureTexels;
  /// Screen pixels to a texel, by area.
  float pixelsPerTexel = 1;
};

/// Gives SDL's software renderer a textured mesh as it can draw it like a graphics card. That
/// renderer keeps corners on whole pixels and texels, cutting off the fraction; draws each triangle
/// a texel short of its largest texture coordinate; and finds each pixel's texel through a product
/// of a texture coordinate and eight times the triangle's area in 32 bits, which wraps for a large
/// triangle and then reads outside the texture. So the mesh is cut along a grid of texels into
/// pieces that keep the product small, each corner is rounded to its nearest pixel and texel, and
/// each triangle is given a texel more where it will lose one. The grid is the texture's, so the
/// two pictures of a level are cut alike wherever they are on the screen.
void AddForSoftware(const Mesh& mesh, const TextureSpan& span, float screenHeight,
                    std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

}  // namespace Engine
