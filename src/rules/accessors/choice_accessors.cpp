/*
 * Chooses values and objects for a user, by chance or by condition. The random choices share one
 * draw, which uses either the common generator or one built from a seed, and nested accessors and
 * conditions are evaluated through a walk over the user.
 */
#include "rules/accessors/choice_accessors.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/random/random.h"
#include "rules/conditions/walks.h"

namespace Game::Data {
namespace Actions {
namespace {

int Draw(const AbstractIntAccessor* seed, const BaseUser& user, int fromInclusive,
         int toExclusive) {
  if (!seed) return Engine::SharedRandom().Range(fromInclusive, toExclusive);
  // The generator is built anew for each draw, so no earlier draw affects a seeded result.
  return Engine::RandomGenerator(Walks::Evaluation(user).GetValue(*seed))
      .Range(fromInclusive, toExclusive);
}

}  // namespace

int RandomValueIntAccessor::GetValue(const BaseUser& user) const {
  return Draw(_seed, user, _fromInclusive, _toExclusive);
}

StaticObject* RandomObjectAccessor::GetValue(const BaseUser& user) const {
  // Summed in 64 bits, so that a total beyond the range of int is caught before it is narrowed.
  std::int64_t total = 0;
  for (const RandomObject* entry : _objects)
    total += Required(entry, "An entry of objects").Weight();
  if (!std::in_range<int>(total)) throw DataError("The weights of the objects are too large");

  std::int64_t rest = Draw(_seed, user, 0, static_cast<int>(total));
  for (const RandomObject* entry : _objects) {
    // Weights 2, 0 and 3 give draws from 0 to 4: 0 and 1 pick the first entry, 2 to 4 the third. A
    // draw of 2 leaves 0, 0 and then -3, so a weight of 0 is passed over.
    rest -= entry->Weight();
    if (rest < 0) return Walks::Evaluation(user).GetValue(entry->Object());
  }
  return nullptr;
}

}  // namespace Actions

StaticObject* Ab::AbObjectAccessor::GetValue(const BaseUser& user) const {
  if (_objects.empty()) throw DataError("There is no variant to choose");
  const Walks::Evaluation evaluation(user);
  // The search stops before the last entry and yields it when no condition holds, which is why the
  // list must not be empty.
  const auto chosen =
      std::find_if(_objects.begin(), _objects.end() - 1, [&](const AbObject* variant) {
        return evaluation.Validate(Required(variant, "An entry of objects").Condition());
      });
  return evaluation.GetValue(Required(*chosen, "An entry of objects").Object());
}

}  // namespace Game::Data
