#pragma once

#include "framework/services/service.h"

namespace Game::Core::Service::Random {

/// Repeatable pseudo-random integers.
class IRandomService : public virtual IService {
 public:
  virtual void SetSeed(int seed) = 0;
  /// From `min` to `max`, both included. Ends the wrong way round are a `std::invalid_argument`.
  virtual int GetValue(int min, int max) = 0;
};

/// A multiplicative congruential generator. Until it is seeded, every value is the range's minimum.
class RandomService : public IRandomService {
 public:
  static constexpr int MaxVal = 2'147'483'647;

  void SetSeed(int seed) override;
  int GetValue(int min, int max) override;

 private:
  int Num();

  int _seed = 0;
};

}  // namespace Game::Core::Service::Random
