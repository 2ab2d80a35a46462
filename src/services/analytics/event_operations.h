#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/accessors/abstract_accessor.h"
#include "rules/operations/user_operation.h"

// These operations report an event from inside an action. They read their values from the action's
// overlay, and report at once: the event stands even if the action fails afterwards.

namespace Game::Data::Analytics {

/// The slots of an `AnalyticsEvent`.
enum class AnalyticsEventParam {
  CUSTOM_1_STRING,
  CUSTOM_2_STRING,
  CUSTOM_3_STRING,
  CUSTOM_4_STRING,
  CUSTOM_5_STRING,
  CUSTOM_6_STRING,
  CUSTOM_7_STRING,
  CUSTOM_8_STRING,
  CUSTOM_9_STRING,
  CUSTOM_10_STRING,
  CUSTOM_1_INT,
  CUSTOM_2_INT,
  CUSTOM_3_INT,
  CUSTOM_4_INT,
  CUSTOM_5_INT,
  CUSTOM_6_INT,
  CUSTOM_7_INT,
  CUSTOM_8_INT,
  CUSTOM_9_INT,
  CUSTOM_10_INT,
};

constexpr auto EnumIds(AnalyticsEventParam /*tag*/) {
  return std::array{"custom_1_string", "custom_2_string",  "custom_3_string", "custom_4_string",
                    "custom_5_string", "custom_6_string",  "custom_7_string", "custom_8_string",
                    "custom_9_string", "custom_10_string", "custom_1_int",    "custom_2_int",
                    "custom_3_int",    "custom_4_int",     "custom_5_int",    "custom_6_int",
                    "custom_7_int",    "custom_8_int",     "custom_9_int",    "custom_10_int"};
}

/// What the operations share that report a named event with parameters. A parameter is an integer,
/// text or boolean accessor; any other fails the operation, and nothing is reported.
template <class Derived, class Key>
class EventOperation : public Generated<Derived, Actions::UserOperation> {
 public:
  /// A key that is not there is an exception.
  Actions::AbstractAccessor* GetParameters(const Key& key) const { return _parameters.At(key); }

 protected:
  std::optional<std::string> _name;
  OrderedMap<Key, Actions::AbstractAccessor*> _parameters;
};

/// An event for the statistics server. A boolean counts as 1 or 0, and a value in a slot of the
/// other kind is left out.
class AnalyticsEvent : public EventOperation<AnalyticsEvent, AnalyticsEventParam> {
 public:
  static constexpr std::string_view CLASS_ID = "analytics_event";
  static void Describe(Fields<AnalyticsEvent>& fields) {
    fields.Key("name", &AnalyticsEvent::_name).Key("parameters", &AnalyticsEvent::_parameters);
  }

  void Apply(Actions::UserActionContext& context) const override;
};

/// An app event for the social SDK. It is lost if that is not up yet.
class FbEvent : public EventOperation<FbEvent, std::string> {
 public:
  static constexpr std::string_view CLASS_ID = "fb_event";
  static void Describe(Fields<FbEvent>& fields) {
    fields.Key("name", &FbEvent::_name)
        .Key("value_to_sum", &FbEvent::_valueToSum)
        .Key("parameters", &FbEvent::_parameters);
  }

  void Apply(Actions::UserActionContext& context) const override;

 private:
  int _valueToSum = 0;
};

/// An event for the crash-reporting SDK's analytics. A boolean counts as 1 or 0.
class FirebaseEvent : public EventOperation<FirebaseEvent, std::string> {
 public:
  static constexpr std::string_view CLASS_ID = "firebase_event";
  static void Describe(Fields<FirebaseEvent>& fields) {
    fields.Key("name", &FirebaseEvent::_name).Key("parameters", &FirebaseEvent::_parameters);
  }

  void Apply(Actions::UserActionContext& context) const override;
};

/// A milestone of the tracking pipeline.
class TrackEvent : public Generated<TrackEvent, Actions::UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "track_event";
  static void Describe(Fields<TrackEvent>& fields) {
    fields.Key("type", &TrackEvent::_type).Key("track_id", &TrackEvent::_trackId);
  }

  void Apply(Actions::UserActionContext& context) const override;

 private:
  std::optional<std::string> _type;
  Actions::AbstractStringAccessor* _trackId = nullptr;
};

/// A named value that the game data can keep in its library. No operation reads one.
class EventParam : public Generated<EventParam, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "event_param";
  static void Describe(Fields<EventParam>& fields) {
    fields.Key("name", &EventParam::_name).Key("value", &EventParam::_value);
  }
  using Generated::Generated;

  const std::optional<std::string>& Name() const { return _name; }
  Actions::AbstractAccessor* Value() const { return _value; }

 private:
  std::optional<std::string> _name;
  Actions::AbstractAccessor* _value = nullptr;
};

}  // namespace Game::Data::Analytics
