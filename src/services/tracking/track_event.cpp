/*
 * Turns a milestone into the parameters of an analytics event. Both constructors that take a type
 * end in the untyped one, and the enumerated kind goes through the string one, so either way the
 * type is put into lower case. A milestone built without a type leaves `_type` empty, and
 * `SetParams` still passes it on.
 */
#include "services/tracking/track_event.h"

#include <utility>

#include "engine/core/text.h"

namespace Game::Core::Service::Analytics {

// Whatever is not `Load` comes out as "error".
std::string TrackUtils::TypeToString(TrackType type) {
  return type == TrackType::Load ? "load" : "error";
}

TrackEvent::TrackEvent(const std::string& type, std::optional<std::string> id, int index,
                       int elapsedTime, int elapsedTimeDiff)
    : TrackEvent(std::move(id), index, elapsedTime, elapsedTimeDiff) {
  // A delegating constructor cannot also initialise members, so the type is set here: "Load" is
  // kept as "load".
  _type = Engine::ToLower(type);
}

TrackEvent::TrackEvent(TrackType type, std::optional<std::string> id, int index, int elapsedTime,
                       int elapsedTimeDiff)
    : TrackEvent(TrackUtils::TypeToString(type), std::move(id), index, elapsedTime,
                 elapsedTimeDiff) {}

TrackEvent::TrackEvent(std::optional<std::string> id, int index, int elapsedTime,
                       int elapsedTimeDiff)
    : _id(std::move(id)),
      _index(index),
      _elapsedTime(elapsedTime),
      _elapsedTimeDiff(elapsedTimeDiff) {}

void TrackEvent::SetParams(EventData& eventData) const {
  Event::SetParams(eventData);
  eventData.Set("track_index", _index);
  eventData.Set("track_type", _type);
  eventData.Set("track_id", _id);
  eventData.Set("time_elapsed", _elapsedTime);
  eventData.Set("time_elapsed_diff", _elapsedTimeDiff);
}

}  // namespace Game::Core::Service::Analytics
