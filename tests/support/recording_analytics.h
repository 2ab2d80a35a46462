#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/analytics_service.h"
#include "services/analytics/delivery/events_senders.h"

namespace Testing {

/// An analytics service that keeps each event's own fields, as a JSON object.
class RecordingAnalytics : public Game::Core::Service::Analytics::ITrackAnalyticsService {
 public:
  void Init() override { OnCompletedEvent(*this); }

  void SendEvent(const Game::Core::Service::Analytics::IEvent& event) override {
    Game::Core::Service::Analytics::EventData fields;
    event.SetParams(fields);
    const std::string array = Game::Core::Service::Analytics::ToJson({fields});
    _events.push_back(array.substr(1, array.size() - 2));
  }

  /// The events since the last call.
  std::vector<std::string> Take() { return std::exchange(_events, {}); }

 private:
  std::vector<std::string> _events;
};

}  // namespace Testing
