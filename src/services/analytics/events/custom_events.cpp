/*
 * Maps numbered slots to the server's field names and builds the ad events on top of that. AdEvent
 * and AdSystemEvent each wrap a CustomEvent whose columns are filled once, in the constructor, and
 * their SetParams only forwards to it.
 */
#include "services/analytics/events/custom_events.h"

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <utility>

namespace Game::Core::Service::Analytics {
namespace {

CustomEvent::StringParams FirstTwoTexts(const std::string& first, const std::string& second) {
  CustomEvent::StringParams texts;
  texts.Set(CustomStringParam::Custom1String, first);
  texts.Set(CustomStringParam::Custom2String, second);
  return texts;
}

CustomEvent::IntParams FirstNumber(int first) {
  CustomEvent::IntParams numbers;
  numbers.Set(CustomIntParam::Custom1Int, first);
  return numbers;
}

}  // namespace

CustomEvent::CustomEvent(std::optional<std::string> eventName, IntParams customIntParams,
                         std::optional<StringParams> customStringParams)
    : _eventName(std::move(eventName)),
      _customIntParams(std::move(customIntParams)),
      _customStringParams(std::move(customStringParams)) {}

void CustomEvent::SetParams(EventData& eventData) const {
  // Tests whether the table exists, not whether it has entries: an empty table still lets the
  // numbers through.
  if (_customStringParams) {
    for (const auto& [slot, text] : *_customStringParams) {
      // The slot enums start at 1, so their values serve as column numbers: Custom3String becomes
      // "custom_3_string".
      eventData.Set(fmt::format("custom_{}_string", static_cast<int>(slot)), text);
    }
    for (const auto& [slot, number] : _customIntParams) {
      eventData.Set(fmt::format("custom_{}_int", static_cast<int>(slot)), number);
    }
  }
  Event::SetParams(eventData);
}

std::string AdEvent::TypeToString(AdType adType) {
  // Must keep the order of AdType, whose value is the index: Rewarded is 2 and gives "rewarded". A
  // value past the end makes at() throw std::out_of_range.
  static constexpr std::array NAMES{"banner", "interstitial", "rewarded"};
  return NAMES.at(static_cast<std::size_t>(adType));
}

// The ad's type goes to custom_1_string and the unit's id to custom_2_string; no numbers are sent.
AdEvent::AdEvent(AdEventType adEventType, AdType adType, const std::string& adUnitId)
    : _event(adEventType == AdEventType::View ? "ad_view" : "ad_click", {},
             FirstTwoTexts(TypeToString(adType), adUnitId)) {}

AdSystemEvent::AdSystemEvent(const std::string& adEventType, const std::string& adEventStringData,
                             int adEventIntData)
    : _event("ad_system", FirstNumber(adEventIntData),
             FirstTwoTexts(adEventType, adEventStringData)) {}

}  // namespace Game::Core::Service::Analytics
