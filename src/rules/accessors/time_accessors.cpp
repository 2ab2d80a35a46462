/*
 * Reads the clock of the time service, and converts a written duration to seconds. The parser
 * consumes its text from the front: each helper removes what it matched from `_rest` or throws, so
 * the helpers must be called in the order of the format. The text is parsed again on each read.
 */
#include "rules/accessors/time_accessors.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/serial/type_util.h"
#include "framework/services/service_locator.h"
#include "framework/time/time_service.h"

namespace Game::Data::Actions {
namespace {

/// Reads a duration from left to right.
class DurationParser {
 public:
  // Both members are views, so the text must outlive the parser. `_text` stays whole for the error
  // message.
  explicit DurationParser(std::string_view text)
      : _text(text), _rest(Core::Util::TypeUtil::Trim(text)) {}

  // "-1.02:03:04" gives 86400 + 7200 + 180 + 4 = 93784, negated at the end, so the sign covers the
  // days and the time alike.
  int Seconds() {
    const bool negative = Skip('-');
    std::chrono::seconds total{};
    const std::size_t colon = _rest.find(':');
    if (colon == std::string_view::npos) {
      total = Days();
    } else {
      // A dot before the first colon ends the days, while a later one starts the fraction.
      if (_rest.find('.') < colon) {
        total = Days();
        Expect('.');
      }
      total += TimeOfDay();
    }
    const auto seconds = negative ? -total.count() : total.count();
    // Rejects leftover text, and totals too large for the result: 24855 days fit, 24856 do not.
    if (!_rest.empty() || !std::in_range<int>(seconds)) Fail();
    return static_cast<int>(seconds);
  }

 private:
  static constexpr std::uint32_t LAST_HOUR = 23;
  static constexpr std::uint32_t LAST_MINUTE = 59;
  static constexpr std::uint32_t LAST_SECOND = 59;
  static constexpr std::size_t MAX_FRACTION_DIGITS = 7;

  std::chrono::days Days() { return std::chrono::days(Number()); }

  std::chrono::seconds TimeOfDay() {
    std::chrono::seconds time = std::chrono::hours(Number(LAST_HOUR));
    Expect(':');
    time += std::chrono::minutes(Number(LAST_MINUTE));
    if (Skip(':')) {
      time += std::chrono::seconds(Number(LAST_SECOND));
      if (Skip('.')) SkipFraction();
    }
    return time;
  }

  void SkipFraction() {
    // Keeps the digits within what `Number` can hold. They are checked and then dropped:
    // "0:00:01.9" is 1 second.
    if (_rest.size() > MAX_FRACTION_DIGITS) Fail();
    Number();
  }

  // Parsing as unsigned refuses a minus sign, so "1:-2" fails. At least one digit is required.
  std::uint32_t Number(std::uint32_t limit = std::numeric_limits<int>::max()) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), number);
    if (error != std::errc() || number > limit) Fail();
    _rest = {end, _rest.end()};
    return number;
  }

  bool Skip(char mark) {
    const bool found = _rest.starts_with(mark);
    if (found) _rest.remove_prefix(1);
    return found;
  }

  void Expect(char mark) {
    if (!Skip(mark)) Fail();
  }

  [[noreturn]] void Fail() const {
    throw Core::Serial::FormatError(fmt::format("\"{}\" is not a valid duration", _text));
  }

  std::string_view _text;
  std::string_view _rest;
};

}  // namespace

int CurrentTimeAccessor::GetValue(const BaseUser& /*user*/) const {
  return Core::RequireService<Core::ITimeService>().GetCurrentTime();
}

int ValueStringTimeToUnixTimeAccessor::GetValue(const BaseUser& /*user*/) const {
  // A named string, because the parser only holds views into it.
  const std::string text = _value.value_or("");
  return DurationParser(text).Seconds();
}

}  // namespace Game::Data::Actions
