#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A small, fast pseudo-random generator (SplitMix64). What a seed gives is the same on every
/// machine and in every release, because game data and saved profiles rely on it; the standard
/// library's distributions make no such promise. Not for secrets.
class RandomGenerator {
 public:
  /// Seeds itself from the system's entropy.
  RandomGenerator();
  explicit RandomGenerator(std::int32_t seed);

  /// A uniform integer from the half-open range, or `fromInclusive` when the range is empty.
  /// Throws std::invalid_argument when the ends are the wrong way round.
  int Range(int fromInclusive, int toExclusive);

  /// A uniform number from 0 up to, but not including, 1.
  float Fraction();

  /// How many numbers it has drawn, so that a caller can tell whether something it ran drew any.
  std::uint64_t Draws() const { return _draws; }

 private:
  std::uint64_t Next();

  std::uint64_t _state;
  std::uint64_t _draws = 0;
};

/// The generator for every draw that need not be repeatable. Assign to it to make them so.
RandomGenerator& SharedRandom();

/// 128 bits of the system's entropy as 32 lower-case hexadecimal digits.
std::string NewRandomId();

}  // namespace Engine
