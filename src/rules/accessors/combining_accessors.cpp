/*
 * Works out the values of accessors built on other accessors. Each read evaluates the inputs again
 * for the given user, and no result is stored.
 */
#include "rules/accessors/combining_accessors.h"

namespace Game::Data::Actions {

int AccumulatorIntAccessor::GetValue(const BaseUser& user) const {
  const Walks::Evaluation evaluation(user);
  // Unsigned addition wraps, where signed overflow would be undefined: 2147483647 and 1 give
  // -2147483648.
  unsigned sum = 0;
  ForEach([&](const auto& value) { sum += static_cast<unsigned>(evaluation.GetValue(value)); });
  return static_cast<int>(sum);
}

std::optional<std::string> ConcatStringAccessor::GetValue(const BaseUser& user) const {
  const Walks::Evaluation evaluation(user);
  std::string text;
  ForEach([&](const auto& value) { text += evaluation.GetValue(value).value_or(""); });
  return text;
}

std::optional<std::string> IntToStringAccessor::GetValue(const BaseUser& user) const {
  return std::to_string(Walks::Evaluation(user).GetValue(Required(_intValue, "int_value")));
}

int ConditionalIntAccessor::GetValue(const BaseUser& user) const {
  const Walks::Evaluation evaluation(user);
  return evaluation.Validate(Condition()) ? evaluation.GetValue(Value()) : _default;
}

void ConditionalIntAccessor::Subscribe(BaseUser& user, const Engine::Handler<>& callback) {
  // The value is followed even while the condition fails, so the callback can run when the result
  // is still the default.
  Walks::Subscribe(user, callback, Condition(), Value());
}

void ConditionalIntAccessor::Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) {
  Walks::Unsubscribe(user, callback, Condition(), Value());
}

}  // namespace Game::Data::Actions
