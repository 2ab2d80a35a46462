#include "framework/runtime/runtime_service.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tweens.h"

namespace Game::Core {

void RuntimeService::RegisterClient(IRuntimeClient& client) {
  const Engine::Handle handle(&client);
  if (std::ranges::find(_clients, handle, &Entry::client) == _clients.end()) {
    _clients.push_back({.client = handle});
  }
}

void RuntimeService::UnregisterClient(IRuntimeClient& client) { Drop(&client); }

void RuntimeService::UpdateTime(float deltaTime) {
  if (_paused) return;
  const float actual = _timeMultiplier * deltaTime;
  for (const auto& [client, owned] : std::vector(_clients)) {
    if (client && !client->Completed()) client->UpdateTime(actual);
    if (!client || client->Completed()) Drop(client);
  }
}

void RuntimeService::SetTimeMultiplier(float timeMultiplier) {
  Engine::Tweens::Instance().SetTimeScale(timeMultiplier);
  _timeMultiplier = timeMultiplier;
}

std::shared_ptr<DelayCall> RuntimeService::DelayCall(Engine::Handler<> callback, float delayInSec) {
  auto call = std::make_shared<Core::DelayCall>(std::move(callback), delayInSec);
  _clients.push_back({.client = call.get(), .owned = call});
  return call;
}

void RuntimeService::SetPaused(bool paused) {
  _paused = paused;
  OnAppPaused(paused);
}

void RuntimeService::Drop(const Engine::Handle<IRuntimeClient>& client) {
  std::erase_if(_clients, [&](const Entry& entry) { return entry.client == client; });
}

}  // namespace Game::Core
