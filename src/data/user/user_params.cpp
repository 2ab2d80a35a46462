/*
 * Stores parameter values and tells subscribers about them in batches. Each write to a UserParams
 * goes through its Store, which records the id; Update then calls Notify once, which takes the
 * recorded ids and raises the event of each that has one.
 */
#include "data/user/user_params.h"

#include <stdexcept>
#include <utility>

#include "data/user/subscriber_guard.h"

namespace Game::Data::User {

void BaseUserParams::Update(const Values& items) {
  for (const auto& [paramId, value] : items) Store(paramId, value);
  Notify();
}

void BaseUserParams::Update(const BaseUserParams& other) {
  if (&other == this) throw std::logic_error("A parameter store cannot be updated with itself.");
  Update(other.Params());
}

void BaseUserParams::Subscribe(const Param& /*param*/, const Engine::Handler<>& /*callback*/) {
  throw Core::Serial::NotImplementedError();
}

void BaseUserParams::Unsubscribe(const Param& /*param*/, const Engine::Handler<>& /*callback*/) {
  throw Core::Serial::NotImplementedError();
}

void BaseUserParams::Store(const std::string& paramId, Value value) {
  _params.Set(paramId, std::move(value));
}

void UserParams::Subscribe(const Param& param, const Engine::Handler<>& callback) {
  _events[param.Id()].Add(callback);
}

void UserParams::Unsubscribe(const Param& param, const Engine::Handler<>& callback) {
  if (const auto event = _events.find(param.Id()); event != _events.end()) {
    event->second.Remove(callback);
  }
}

void UserParams::Store(const std::string& paramId, Value value) {
  BaseUserParams::Store(paramId, std::move(value));
  Track(paramId);
}

void UserParams::Notify() {
  // What subscribers write meanwhile is tracked afresh, for the next update.
  for (const std::string& paramId : TakeTracked()) {
    if (const auto event = _events.find(paramId); event != _events.end()) {
      // A handler may subscribe to other ids meanwhile: a rehash of _events invalidates iterators
      // but not references to its elements, and the iterator is not used again.
      SubscriberGuard::Raise(event->second, "A subscriber of", paramId);
    }
  }
}

void UserParams::Track(const std::string& paramId) {
  // Writing a, b and a again leaves a, b in the list, so each is announced once.
  if (_tracked.insert(paramId).second) _paramIdsTrack.push_back(paramId);
}

// List and set are emptied together, as an id left in the set alone would not be tracked again.
std::vector<std::string> UserParams::TakeTracked() {
  // Not clear(), which would wipe every bucket that loading a large profile left, at each update.
  _tracked = std::unordered_set<std::string>();
  return std::exchange(_paramIdsTrack, {});
}

}  // namespace Game::Data::User
