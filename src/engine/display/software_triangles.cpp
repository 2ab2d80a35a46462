#include "engine/display/software_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

/// A corner as the device takes it: in pixels and texels from the top left.
struct Corner {
  Vec2 position;
  Vec2 texel;
  Color color;
};

/// The corners of a convex polygon, in order.
using Piece = std::vector<Corner>;

/// Of a texture coordinate and eight times a triangle's area: a quarter of the way to where 32 bits
/// wrap.
constexpr double PRODUCT_LIMIT = 1U << 29;
constexpr double LARGEST_CELL = 1 << 14;

/// The side of the grid's squares, in texels. A triangle of a piece covers at most half a square.
float CellSize(const TextureSpan& span) {
  const double largestTexel = std::max(span.textureSize.x, span.textureSize.y);
  const double side = std::sqrt(PRODUCT_LIMIT / (4 * largestTexel * span.pixelsPerTexel));
  // Also for a picture that is shown at no size, or at no size of it.
  return static_cast<float>(side < LARGEST_CELL ? std::max(std::floor(side), 1.0) : LARGEST_CELL);
}

/// Where the edge crosses the line of texels. It is worked out from the same end whichever way the
/// edge is taken, as the two triangles beside it take it in opposite directions and must agree to
/// the bit.
Corner Crossing(Corner from, Corner to, Axis axis, float line) {
  const auto order = [](const Corner& corner) {
    return std::tie(corner.texel.x, corner.texel.y, corner.position.x, corner.position.y);
  };
  if (order(to) < order(from)) std::swap(from, to);
  const float t = (line - from.texel[axis]) / (to.texel[axis] - from.texel[axis]);
  Corner crossing{Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t),
                  Lerp(from.color, to.color, t)};
  crossing.texel[axis] = line;
  return crossing;
}

/// Splits the piece into what lies before the line along the axis and what lies after it. A corner
/// on the line belongs to both.
void Split(const Piece& piece, Axis axis, float line, Piece& before, Piece& after) {
  before.clear();
  after.clear();
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const Corner& from = piece[i];
    const Corner& to = piece[(i + 1) % piece.size()];
    const float fromSide = from.texel[axis] - line;
    const float toSide = to.texel[axis] - line;
    if (fromSide <= 0) before.push_back(from);
    if (fromSide >= 0) after.push_back(from);
    if ((fromSide < 0 && toSide > 0) || (fromSide > 0 && toSide < 0)) {
      const Corner crossing = Crossing(from, to, axis, line);
      before.push_back(crossing);
      after.push_back(crossing);
    }
  }
}

/// Hands `use` the parts of the piece between each two neighbouring lines of the grid across the
/// axis, in order. Every triangle cuts at the same lines in the same order, which is what lets
/// neighbours agree on each point of an edge that they share.
template <class Use>
void CutAcross(Piece piece, Axis axis, float cell, const Use& use) {
  const auto [low, high] = std::ranges::minmax(
      piece | std::views::transform([axis](const Corner& corner) { return corner.texel[axis]; }));
  Piece before;
  Piece after;
  for (float line = std::floor(low / cell) + 1; line * cell < high; ++line) {
    Split(piece, axis, line * cell, before, after);
    if (before.size() >= 3) use(before);
    piece.swap(after);
  }
  if (piece.size() >= 3) use(piece);
}

void AddTriangle(const std::array<Corner, 3>& corners, Vec2Int textureSize,
                 std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  std::array<Vec2, 3> texels{};
  for (std::size_t i = 0; i < corners.size(); ++i) texels[i] = corners[i].texel;
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const float limit = textureSize.ToVec2()[axis];
    for (Vec2& texel : texels) texel[axis] = std::clamp(std::round(texel[axis]), 0.0F, limit);
    const auto [low, high] = std::ranges::minmax(
        texels | std::views::transform([axis](Vec2 texel) { return texel[axis]; }));
    // The device reads texels up to one short of the largest coordinate, or at the coordinate
    // itself if all three have it.
    for (Vec2& texel : texels) {
      if (low == high) texel[axis] = std::min(texel[axis], limit - 1);
      if (low < high && texel[axis] == high && high < limit) ++texel[axis];
    }
  }

  indices.insert(indices.end(),
                 {static_cast<int>(vertices.size()), static_cast<int>(vertices.size() + 1),
                  static_cast<int>(vertices.size() + 2)});
  const Vec2 size = textureSize.ToVec2();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Pixel color = corners[i].color.ToPixel();
    // Half a texel in, so that the device's rounding down lands on the texel itself, but no further
    // than the far edge, past which it takes nothing.
    const Vec2 texCoord{std::min((texels[i].x + 0.5F) / size.x, 1.0F),
                        std::min((texels[i].y + 0.5F) / size.y, 1.0F)};
    vertices.push_back({{std::round(corners[i].position.x), std::round(corners[i].position.y)},
                        {color.r, color.g, color.b, color.a},
                        {texCoord.x, texCoord.y}});
  }
}

}  // namespace

void AddForSoftware(const Mesh& mesh, const TextureSpan& span, float screenHeight,
                    std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  const float cell = CellSize(span);
  const auto corner = [&](std::size_t index) {
    const Vertex& vertex = mesh.vertices[static_cast<std::size_t>(mesh.indices[index])];
    return Corner{{vertex.position.x, screenHeight - vertex.position.y},
                  {vertex.picturePoint.x * span.pictureTexels.x,
                   (1 - vertex.picturePoint.y) * span.pictureTexels.y},
                  vertex.color};
  };
  const auto addFan = [&](const Piece& piece) {
    for (std::size_t i = 2; i < piece.size(); ++i) {
      AddTriangle({piece[0], piece[i - 1], piece[i]}, span.textureSize, vertices, indices);
    }
  };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    CutAcross({corner(i), corner(i + 1), corner(i + 2)}, Axis::Horizontal, cell,
              [&](const Piece& column) { CutAcross(column, Axis::Vertical, cell, addFan); });
  }
}

}  // namespace Engine
