#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/util/ordered_map.h"

namespace Game::Core::Service::Analytics {

using EventValue = std::variant<std::optional<std::string>, int, bool>;
/// An event on its way to the server. Its fields are uploaded in the order they were set.
using EventData = Util::OrderedMap<std::string, EventValue>;
using EventBatch = std::vector<EventData>;

/// Whatever can write its own fields into an event.
class IEventParams {
 public:
  virtual ~IEventParams() = default;

  virtual void SetParams(EventData& eventData) const = 0;
};

/// What an analytics service accepts.
class IEvent : public IEventParams {};

/// An event with a name, which is all that it writes unless it has more to say.
class Event : public IEvent {
 public:
  void SetParams(EventData& eventData) const override { eventData.Set("event_name", EventName()); }

  virtual std::optional<std::string> EventName() const = 0;
};

}  // namespace Game::Core::Service::Analytics
