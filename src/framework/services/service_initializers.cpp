#include "framework/services/service_initializers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Game::Core {

bool ServiceInitializer::IsQueued(IInitializableService& service) const {
  return std::ranges::find(_queue, Engine::Handle(&service)) != _queue.end();
}

void ServiceInitializer::Launch(IInitializableService& service) {
  service.OnCompletedEvent.Add(this, &ServiceInitializer::HandleCompletion);
  service.OnErrorEvent.Add(this, &ServiceInitializer::HandleError);
  service.Init();
}

void ServiceInitializer::HandleCompletion(IInitializableService& service) {
  StopListening(service);
  OnServiceCompleted();
}

void ServiceInitializer::HandleError(IInitializableService& service) {
  StopListening(service);
  OnServiceFailed();
}

void ServiceInitializer::StopListening(IInitializableService& service) {
  service.OnCompletedEvent.RemoveAll(this);
  service.OnErrorEvent.RemoveAll(this);
}

void ServiceParallelInitializer::Add(IInitializableService& service) {
  if (_initialized > 0) throw std::logic_error("ServiceParallelInitializer already executed.");
  if (!IsQueued(service)) _queue.emplace_back(&service);
}

void ServiceParallelInitializer::Init() {
  const auto services = std::exchange(_queue, {});
  _err = false;
  // Counted first, so that a service that reports inside its `Init` cannot end the run early.
  _initialized = static_cast<int>(services.size());
  if (services.empty()) {
    OnCompletedEvent(*this);
    return;
  }
  // Whoever hears of an error may destroy this initialiser.
  const Engine::Handle self(this);
  for (const auto& service : services) {
    if (self) Launch(*service);
  }
}

void ServiceParallelInitializer::OnServiceCompleted() {
  if (--_initialized <= 0 && !_err) OnCompletedEvent(*this);
}

void ServiceParallelInitializer::OnServiceFailed() {
  --_initialized;
  if (!std::exchange(_err, true)) OnErrorEvent(*this);
}

void ServiceQueueInitializer::Add(IInitializableService& service) {
  if (_initialized) throw std::logic_error("ServiceQueueInitializer already executed.");
  if (IsQueued(service)) throw std::logic_error("Service already queued.");
  _queue.emplace_back(&service);
}

void ServiceQueueInitializer::Init() {
  _initialized = true;
  StartNext();
}

void ServiceQueueInitializer::StartNext() {
  if (_queue.empty()) {
    Finish(OnCompletedEvent);
    return;
  }
  const auto service = _queue.front();
  _queue.erase(_queue.begin());
  Launch(*service);
}

void ServiceQueueInitializer::Finish(const Engine::Event<IInitializableService&>& outcome) {
  // Whoever hears the outcome may destroy this initialiser.
  const Engine::Handle self(this);
  outcome(*this);
  if (!self) return;
  _queue.clear();
  _initialized = false;
}

}  // namespace Game::Core
