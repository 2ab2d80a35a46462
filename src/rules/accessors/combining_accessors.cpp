#include "rules/accessors/combining_accessors.h"

namespace Game::Data::Actions {

int AccumulatorIntAccessor::GetValue(const BaseUser& user) const {
  unsigned sum = 0;
  ForEach([&](const auto& value) { sum += static_cast<unsigned>(value.GetValue(user)); });
  return static_cast<int>(sum);
}

std::optional<std::string> ConcatStringAccessor::GetValue(const BaseUser& user) const {
  std::string text;
  ForEach([&](const auto& value) { text += value.GetValue(user).value_or(""); });
  return text;
}

std::optional<std::string> IntToStringAccessor::GetValue(const BaseUser& user) const {
  return std::to_string(Required(_intValue, "int_value").GetValue(user));
}

int ConditionalIntAccessor::GetValue(const BaseUser& user) const {
  return Condition().Validate(user) ? Value().GetValue(user) : _default;
}

void ConditionalIntAccessor::Subscribe(BaseUser& user, const Engine::Handler<>& callback) {
  Condition().Subscribe(user, callback);
  Value().Subscribe(user, callback);
}

void ConditionalIntAccessor::Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) {
  Condition().Unsubscribe(user, callback);
  Value().Unsubscribe(user, callback);
}

}  // namespace Game::Data::Actions
