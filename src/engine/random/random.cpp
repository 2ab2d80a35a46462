/*
 * Makes random numbers by stepping a 64-bit state by a constant and scrambling a copy of it, so
 * the sequence depends on the seed alone. `Range` and `Fraction` shape the bits from `Next`, while
 * ids come straight from the system's entropy.
 */
#include "engine/random/random.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

#include "engine/core/global.h"

namespace Engine {
namespace {

std::uint64_t Entropy() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

RandomGenerator::RandomGenerator() : _state(Entropy()) {}

// Going through an unsigned 32-bit value keeps the sign out of the upper half: a seed of -1
// becomes 4294967295.
RandomGenerator::RandomGenerator(std::int32_t seed) : _state(static_cast<std::uint32_t>(seed)) {}

int RandomGenerator::Range(int fromInclusive, int toExclusive) {
  if (fromInclusive > toExclusive) {
    throw std::invalid_argument(
        fmt::format("Random range from {} to {} is reversed.", fromInclusive, toExclusive));
  }
  // Leaves before the remainder below would divide by zero, and uses up no draw.
  if (fromInclusive == toExclusive) return fromInclusive;
  // 64 random bits over a span of at most 32 leave the remainder with no measurable bias.
  const auto span = static_cast<std::uint64_t>(std::int64_t{toExclusive} - fromInclusive);
  return static_cast<int>(fromInclusive + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Fraction() {
  constexpr int BITS = std::numeric_limits<float>::digits;
  constexpr int SPARE_BITS = std::numeric_limits<std::uint64_t>::digits - BITS;
  // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and no rounding can
  // reach 1.
  return std::ldexp(static_cast<float>(Next() >> SPARE_BITS), -BITS);
}

std::uint64_t RandomGenerator::Next() {
  ++_draws;
  _state += 0x9E3779B97F4A7C15U;
  std::uint64_t mixed = _state;
  mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
  mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
  return mixed ^ (mixed >> 31U);
}

RandomGenerator& SharedRandom() { return Global<RandomGenerator>(); }

std::string NewRandomId() { return fmt::format("{:016x}{:016x}", Entropy(), Entropy()); }

}  // namespace Engine
