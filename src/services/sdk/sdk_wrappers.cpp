/*
 * Queues crash lines and analytics events, and passes them to the crash SDK in the order they
 * came. Every new item is queued first and the queue is then drained if its stage is open;
 * otherwise the initialiser's event drains it later.
 */
#include "services/sdk/sdk_wrappers.h"

#include <exception>
#include <utility>

#include "engine/sdk/crash_sdk.h"
#include "services/sdk/sdk_initializers.h"

namespace Game::Core::Service {
namespace {

using App::Preloader::Service::FirebaseInitializingService;

// The queue must not be empty. The item is moved out before pop destroys it.
template <class T>
T TakeOldest(std::queue<T>& queue) {
  T oldest = std::move(queue.front());
  queue.pop();
  return oldest;
}

}  // namespace

FirebaseService::FirebaseService() {
  FirebaseInitializingService::OnDependenciesChecked().Add(
      this, &FirebaseService::ProcessCrashlyticsQueue);
  FirebaseInitializingService::OnInitialized().Add(this,
                                                   &FirebaseService::ProcessFirebaseEventsQueue);
}

void FirebaseService::SendCrashlyticsLog(const std::string& message) {
  try {
    Engine::ICrashSdk::Current().WriteCrashLog(message);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // A diagnostic must never fail the work that it describes.
  }
}

void FirebaseService::SendEvent(std::string name, Engine::EventParameters parameters) {
  _firebaseEventQueue.push({std::move(name), std::move(parameters)});
  ProcessFirebaseEventsQueue();
}

void FirebaseService::CrashlyticsLog(const std::string& message) {
  _crashlyticsQueue.push(message);
  ProcessCrashlyticsQueue();
}

void FirebaseService::ProcessFirebaseEventsQueue() {
  while (FirebaseInitializingService::IsFirebaseInitialized() && !_firebaseEventQueue.empty()) {
    // The event leaves the queue before it is logged, so one whose logging throws is not tried
    // again.
    const auto event = TakeOldest(_firebaseEventQueue);
    Engine::ICrashSdk::Current().LogEvent(event.name, event.parameters);
  }
}

void FirebaseService::ProcessCrashlyticsQueue() {
  // Waits only for the dependency check, so crash lines can flow while analytics events are still
  // held back.
  while (FirebaseInitializingService::DependenciesChecked() && !_crashlyticsQueue.empty()) {
    SendCrashlyticsLog(TakeOldest(_crashlyticsQueue));
  }
}

}  // namespace Game::Core::Service
