#pragma once

#include <optional>
#include <string>

#include "rules/accessors/abstract_accessor.h"

namespace Game::Data::Actions {

/// The time service's clock. The passing of time is not reported to subscribers.
class CurrentTimeAccessor : public Generated<CurrentTimeAccessor, AbstractIntAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "current_time_accessor";

  int GetValue(const BaseUser& user) const override;
  void Subscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}
  void Unsubscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}
};

/// The whole seconds of a duration, written as `[-]days` or
/// `[-][days.]hours:minutes[:seconds[.f]]`. Other text is a `FormatError`, as is a duration that
/// does not fit an integer.
class ValueStringTimeToUnixTimeAccessor
    : public Generated<ValueStringTimeToUnixTimeAccessor, AbstractIntAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "value_string_time_to_unix_time_accessor";
  static void Describe(Fields<ValueStringTimeToUnixTimeAccessor>& fields) {
    fields.Key("value", &ValueStringTimeToUnixTimeAccessor::_value);
  }

  int GetValue(const BaseUser& user) const override;

 private:
  std::optional<std::string> _value;
};

}  // namespace Game::Data::Actions
