#include "framework/random/random_service.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace Game::Core::Service::Random {
namespace {

constexpr std::int64_t MULTIPLIER = 123;
constexpr std::int64_t MODULUS = 123'456'789;

}  // namespace

void RandomService::SetSeed(int seed) {
  const std::int64_t reduced = std::abs(std::int64_t{seed}) % MaxVal;
  _seed = static_cast<int>((reduced + 1) * MULTIPLIER % MODULUS);
}

int RandomService::GetValue(int min, int max) {
  if (min > max) throw std::invalid_argument("The random range is reversed.");
  const std::int64_t count = std::int64_t{max} - min + 1;
  return static_cast<int>(min + (Num() % count));
}

int RandomService::Num() {
  _seed = static_cast<int>(_seed * MULTIPLIER % MODULUS);
  return _seed;
}

}  // namespace Game::Core::Service::Random
