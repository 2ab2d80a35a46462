#pragma once

#include <optional>
#include <string>

#include "services/analytics/events/event.h"

namespace Game::Core::Service::Analytics {

/// The kinds of milestone that the code reports. Game data may name others.
enum class TrackType { Load, Error };

namespace TrackUtils {
std::string TypeToString(TrackType type);
}

/// A milestone. `index` counts the run's milestones of its type; the times are seconds since the
/// first of those and since the previous one.
class TrackEvent : public Event {
 public:
  /// The type is reported in lower case.
  TrackEvent(const std::string& type, std::optional<std::string> id, int index, int elapsedTime,
             int elapsedTimeDiff);
  TrackEvent(TrackType type, std::optional<std::string> id, int index, int elapsedTime,
             int elapsedTimeDiff);
  /// A milestone without a type.
  TrackEvent(std::optional<std::string> id, int index, int elapsedTime, int elapsedTimeDiff);

  std::optional<std::string> EventName() const override { return "track"; }
  void SetParams(EventData& eventData) const override;

 private:
  std::optional<std::string> _type;
  std::optional<std::string> _id;
  int _index;
  int _elapsedTime;
  int _elapsedTimeDiff;
};

}  // namespace Game::Core::Service::Analytics
