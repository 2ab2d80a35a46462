#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Engine {

constexpr float PI = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) { return degrees * PI / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / PI; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// +1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value < 0 ? -1.0F : 1.0F; }

/// Goes from `from` to `to` as `t` goes from 0 to 1, and stays at the nearer end beyond that.
template <typename T>
constexpr T Lerp(T from, T to, float t) {
  return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

enum class Axis { Horizontal, Vertical };

constexpr Axis Across(Axis axis) {
  return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

/// A point, a movement or a size. x runs to the right and y upwards. Products and quotients of two
/// vectors are taken component by component.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(SquaredLength()); }
  constexpr float SquaredLength() const { return x * x + y * y; }

  /// The same direction at length 1; zero stays zero.
  Vec2 Normalized() const {
    const float length = Length();
    return length > 0 ? *this / length : Vec2{};
  }

  constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

/// Positive when `b` lies anticlockwise of `a`.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// The vector of length 1 that points `radians` anticlockwise of the x axis.
inline Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// A position or a size in whole pixels.
struct Vec2Int {
  int x = 0;
  int y = 0;

  constexpr Vec2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  bool operator==(const Vec2Int&) const = default;
};

/// Room left free inside the edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical = 0) {
    return {horizontal, vertical, horizontal, vertical};
  }
};

/// An upright rectangle, given by its lower-left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect At(Vec2 min, Vec2 size) { return {min.x, min.y, size.x, size.y}; }
  static constexpr Rect Between(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return PointAt({0.5F, 0.5F}); }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

  /// (0, 0) is the lower-left corner and (1, 1) the upper-right one.
  constexpr Vec2 PointAt(Vec2 fraction) const { return Min() + Size() * fraction; }

  constexpr Rect Inset(Insets by) const {
    return Between(Min() + Vec2{by.left, by.bottom}, Max() - Vec2{by.right, by.top});
  }

  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  constexpr bool Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

/// A map from one plane to another that may move, turn and scale: where the two unit vectors and
/// the origin end up. `a * b` applies `b` first.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns anticlockwise, then moves.
  static Affine Of(Vec2 translation, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(ToRadians(degrees));
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, translation};
  }

  constexpr Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 MapPoint(Vec2 point) const { return origin + MapVector(point); }

  /// How long each unit vector becomes.
  Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
  constexpr bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

  /// Nothing when the map flattens the plane.
  constexpr std::optional<Affine> Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0) return std::nullopt;
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
  }

  constexpr Affine operator*(const Affine& first) const {
    return {MapVector(first.xAxis), MapVector(first.yAxis), MapPoint(first.origin)};
  }
  bool operator==(const Affine&) const = default;
};

/// The largest size with the proportions of `shape` that fits into `room`.
constexpr Vec2 FitInside(Vec2 shape, Vec2 room) {
  return shape * std::min(room.x / shape.x, room.y / shape.y);
}

/// The smallest size with the proportions of `shape` that covers `room`.
constexpr Vec2 FitAround(Vec2 shape, Vec2 room) {
  return shape * std::max(room.x / shape.x, room.y / shape.y);
}

}  // namespace Engine
