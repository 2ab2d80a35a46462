/*
 * Keeps a count and two times for each type of milestone, and sends an event for a tracked one.
 * The static `Track` calls reach the tracker through a global handle, which the constructor points
 * at the newest one.
 */
#include "services/tracking/track_handler.h"

#include <stdexcept>

#include "engine/core/global.h"

namespace Game::Core::Service::Analytics {
namespace {

Engine::Handle<TrackHandler>& Instance() { return Engine::Global<Engine::Handle<TrackHandler>>(); }

}  // namespace

TrackHandler::TrackHandler(IAnalyticsService& analyticsService, const ITime& time)
    : _analytics(&analyticsService), _time(&time) {
  Instance() = this;
  Install();
}

void TrackHandler::Track(TrackType type, const std::string& id) {
  Track(TrackUtils::TypeToString(type), id);
}

void TrackHandler::Track(const std::string& type, const std::optional<std::string>& id) {
  if (!Instance()) throw std::logic_error("TrackHandler was not instantiated");
  Instance()->Send(type, id);
}

void TrackHandler::Send(const std::string& type, const std::optional<std::string>& id) {
  const int now = _time->CurrentTime();
  // `try_emplace` keeps an existing record, so these times count only for a type not yet seen.
  // Loads at 100, 103 and 110 seconds get indices 0, 1 and 2, total times 0, 3 and 10, and
  // differences 0, 3 and 7.
  const TrackData firstOfItsType{.AppStartTime = now, .LastEventTime = now};
  TrackData& data = _tracksData.try_emplace(type, firstOfItsType).first->second;

  const TrackEvent event(type, id, data.LastTrackIndex, now - data.AppStartTime,
                         now - data.LastEventTime);
  // The record moves on only now, since the event needed the values from before this milestone.
  ++data.LastTrackIndex;
  data.LastEventTime = now;
  _analytics->SendEvent(event);
}

}  // namespace Game::Core::Service::Analytics
