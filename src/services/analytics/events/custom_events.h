#pragma once

#include <optional>
#include <string>

#include "services/analytics/events/event.h"

namespace Game::Core::Service::Analytics {

/// The server's ten columns for an event's own numbers.
enum class CustomIntParam {
  Custom1Int = 1,
  Custom2Int,
  Custom3Int,
  Custom4Int,
  Custom5Int,
  Custom6Int,
  Custom7Int,
  Custom8Int,
  Custom9Int,
  Custom10Int,
};

/// The server's ten columns for an event's own texts.
enum class CustomStringParam {
  Custom1String = 1,
  Custom2String,
  Custom3String,
  Custom4String,
  Custom5String,
  Custom6String,
  Custom7String,
  Custom8String,
  Custom9String,
  Custom10String,
};

/// An event of any name. It writes its texts, then its numbers, then its name; without a table of
/// texts, not even an empty one, it writes the name alone.
class CustomEvent : public Event {
 public:
  using IntParams = Util::OrderedMap<CustomIntParam, int>;
  using StringParams = Util::OrderedMap<CustomStringParam, std::optional<std::string>>;

  CustomEvent(std::optional<std::string> eventName, IntParams customIntParams,
              std::optional<StringParams> customStringParams);

  std::optional<std::string> EventName() const override { return _eventName; }
  void SetParams(EventData& eventData) const override;

 private:
  std::optional<std::string> _eventName;
  IntParams _customIntParams;
  std::optional<StringParams> _customStringParams;
};

/// The player has seen or clicked an ad.
class AdEvent : public IEvent {
 public:
  enum class AdEventType { View, Click };
  enum class AdType { Banner, Interstitial, Rewarded };

  /// "banner", "interstitial" or "rewarded".
  static std::string TypeToString(AdType adType);

  AdEvent(AdEventType adEventType, AdType adType, const std::string& adUnitId);

  void SetParams(EventData& eventData) const override { _event.SetParams(eventData); }

 private:
  CustomEvent _event;
};

/// Something has happened inside the ad service, such as a failed load.
class AdSystemEvent : public IEvent {
 public:
  AdSystemEvent(const std::string& adEventType, const std::string& adEventStringData,
                int adEventIntData);

  void SetParams(EventData& eventData) const override { _event.SetParams(eventData); }

 private:
  CustomEvent _event;
};

}  // namespace Game::Core::Service::Analytics
