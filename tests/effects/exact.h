#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace Testing {

/// A fraction held exactly, for restating the filters' formulas without rounding. Fractions are not
/// reduced: the formulas are short, and 128 bits hold their terms with room to spare.
class Exact {
 public:
  __extension__ using Whole = __int128;

  Exact(int whole) : _numerator(whole) {}  // NOLINT(google-explicit-constructor)
  Exact(Whole numerator, Whole denominator)
      : _numerator(denominator < 0 ? -numerator : numerator),
        _denominator(denominator < 0 ? -denominator : denominator) {}

  /// The value of a float, which is a whole number times a power of two.
  static Exact Of(float value) {
    constexpr int MANTISSA_BITS = 24;
    int exponent = 0;
    const auto mantissa =
        static_cast<Whole>(std::ldexp(std::frexp(value, &exponent), MANTISSA_BITS));
    const int shift = exponent - MANTISSA_BITS;
    if (shift >= 0) return {mantissa << shift, 1};
    return {mantissa, Whole{1} << -shift};
  }

  friend Exact operator+(Exact x, Exact y) {
    return {(x._numerator * y._denominator) + (y._numerator * x._denominator),
            x._denominator * y._denominator};
  }
  friend Exact operator-(Exact x, Exact y) { return x + Exact(-y._numerator, y._denominator); }
  friend Exact operator*(Exact x, Exact y) {
    return {x._numerator * y._numerator, x._denominator * y._denominator};
  }
  friend Exact operator/(Exact x, Exact y) {
    return {x._numerator * y._denominator, x._denominator * y._numerator};
  }
  friend std::strong_ordering operator<=>(Exact x, Exact y) {
    return x._numerator * y._denominator <=> y._numerator * x._denominator;
  }
  friend bool operator==(Exact x, Exact y) { return (x <=> y) == 0; }

  std::int64_t Floor() const {
    const Whole quotient = _numerator / _denominator;
    return static_cast<std::int64_t>(quotient - (_numerator % _denominator < 0 ? 1 : 0));
  }
  std::int64_t Truncated() const { return static_cast<std::int64_t>(_numerator / _denominator); }

 private:
  Whole _numerator;
  Whole _denominator = 1;
};

}  // namespace Testing
