/*
 * Each Apply turns an operation's accessors into plain values for the context's user and hands
 * them to a service. Evaluate picks the type of a value from the accessor's kind, and BoolAsNumber
 * then folds booleans into integers where the receiver is to get numbers. Values are gathered in
 * full before an event goes out, so an accessor that throws leaves nothing half reported.
 */
#include "services/analytics/event_operations.h"

#include <cstdint>
#include <utility>
#include <variant>

#include "engine/sdk/social_sdk.h"
#include "framework/services/service_locator.h"
#include "rules/actions/user_action_context.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/events/custom_events.h"
#include "services/sdk/sdk_wrappers.h"
#include "services/tracking/track_handler.h"

namespace Game::Data::Analytics {
namespace {

namespace Pipeline = Core::Service::Analytics;

using Actions::AbstractAccessor;
using Core::RequireService;
using ParameterValue = Engine::EventParameter::Value;
using Text = std::optional<std::string>;

constexpr const char* UNACCEPTABLE = "Unacceptable event parameter type";
constexpr const char* UNACCEPTABLE_SOCIAL = "Unacceptable FB event parameter type";
constexpr int SLOTS_OF_A_KIND = 10;

// Tries one cast after another to find the accessor's kind. A null accessor fails all three casts,
// so it ends in the same DataError as an accessor of an unknown kind.
ParameterValue Evaluate(const AbstractAccessor* accessor, const BaseUser& user,
                        const char* complaint) {
  if (const auto* number = dynamic_cast<const Actions::AbstractIntAccessor*>(accessor)) {
    return std::int64_t{number->GetValue(user)};
  }
  if (const auto* text = dynamic_cast<const Actions::AbstractStringAccessor*>(accessor)) {
    return text->GetValue(user);
  }
  if (const auto* flag = dynamic_cast<const Actions::AbstractBoolAccessor*>(accessor)) {
    return flag->GetValue(user);
  }
  throw DataError(complaint);
}

ParameterValue BoolAsNumber(ParameterValue value) {
  if (const bool* flag = std::get_if<bool>(&value)) return std::int64_t{*flag ? 1 : 0};
  return value;
}

bool IsText(const AbstractAccessor* accessor) {
  return dynamic_cast<const Actions::AbstractStringAccessor*>(accessor) != nullptr;
}

bool IsNumeric(const AbstractAccessor* accessor) {
  return dynamic_cast<const Actions::AbstractIntAccessor*>(accessor) ||
         dynamic_cast<const Actions::AbstractBoolAccessor*>(accessor);
}

}  // namespace

void AnalyticsEvent::Apply(Actions::UserActionContext& context) const {
  Pipeline::CustomEvent::IntParams numbers;
  Pipeline::CustomEvent::StringParams texts;
  for (const auto& [key, accessor] : _parameters) {
    const bool isTextSlot = key < AnalyticsEventParam::CUSTOM_1_INT;
    // Skips only a known kind that belongs in the other slots. A null or unknown accessor gets
    // past this test and makes Evaluate throw. What remains matches the std::get calls below.
    if (isTextSlot ? IsNumeric(accessor) : IsText(accessor)) continue;

    // The enum runs on from texts to numbers, while the pipeline counts each kind from 1.
    // CUSTOM_3_STRING is 2 and gives slot 3; CUSTOM_1_INT is 10 and gives 1; CUSTOM_10_INT is 19
    // and gives 10.
    const int slot = static_cast<int>(key) % SLOTS_OF_A_KIND + 1;
    const auto value = BoolAsNumber(Evaluate(accessor, context.User(), UNACCEPTABLE));
    if (isTextSlot) {
      texts.Set(static_cast<Pipeline::CustomStringParam>(slot), std::get<Text>(value));
    } else {
      numbers.Set(static_cast<Pipeline::CustomIntParam>(slot),
                  static_cast<int>(std::get<std::int64_t>(value)));
    }
  }
  // The table of texts is passed even when empty, because CustomEvent writes no numbers without
  // one.
  RequireService<Pipeline::IAnalyticsService>().SendEvent(
      Pipeline::CustomEvent(_name, std::move(numbers), std::move(texts)));
}

void FbEvent::Apply(Actions::UserActionContext& context) const {
  using Core::Service::FacebookService::FacebookService;
  RequireService<FacebookService>().DoAction([&] {
    auto& sdk = Engine::ISocialSdk::Current();
    // Comes before the parameters are read, so while the SDK is down an unacceptable parameter
    // raises no error either.
    if (!sdk.IsInitialized()) return;
    Engine::EventParameters parameters;
    for (const auto& [key, accessor] : _parameters) {
      // Booleans stay booleans here, as BoolAsNumber is not applied.
      parameters.push_back({key, Evaluate(accessor, context.User(), UNACCEPTABLE_SOCIAL)});
    }
    sdk.LogAppEvent(_name.value_or(""), static_cast<float>(_valueToSum), parameters);
  });
}

void FirebaseEvent::Apply(Actions::UserActionContext& context) const {
  Engine::EventParameters parameters;
  for (const auto& [key, accessor] : _parameters) {
    parameters.push_back({key, BoolAsNumber(Evaluate(accessor, context.User(), UNACCEPTABLE))});
  }
  RequireService<Core::Service::FirebaseService>().SendEvent(_name.value_or(""),
                                                             std::move(parameters));
}

void TrackEvent::Apply(Actions::UserActionContext& context) const {
  // The id is evaluated before the type is checked, so an error from its accessor hides a missing
  // type.
  const auto id = Required(_trackId, "A track event's track_id").GetValue(context.User());
  if (!_type) throw DataError("A track event's type is missing");
  Pipeline::TrackHandler::Track(*_type, id);
}

}  // namespace Game::Data::Analytics
