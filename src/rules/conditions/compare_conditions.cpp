/*
 * Evaluates the two conditions that read nothing of the user.
 */
#include "rules/conditions/compare_conditions.h"

#include "engine/device/platform.h"
#include "engine/random/random.h"

namespace Game::Data::Condition {

bool ConditionComparePlatform::Validate(const BaseUser& /*user*/) const {
  if (!_runtimePlatform || !_compare) throw DataError("runtime_platform or compare is missing");
  // Where the game runs on neither of these two platforms, EQ fails and NE holds for both values.
  const Engine::Platform platform = *_runtimePlatform == RuntimePlatform::ANDROID
                                        ? Engine::Platform::Android
                                        : Engine::Platform::IPhonePlayer;
  return Comparator::Compare(*_compare, platform, Engine::CurrentPlatform());
}

bool ConditionRandom::Validate(const BaseUser& /*user*/) const {
  // With a weight of 25, the draws 0 to 24 hold.
  return Engine::SharedRandom().Range(0, _weightSum) < _weight;
}

}  // namespace Game::Data::Condition
