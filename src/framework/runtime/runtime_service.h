#pragma once

#include <memory>
#include <vector>

#include "framework/runtime/delay_call.h"
#include "framework/runtime/runtime_client.h"
#include "framework/services/service.h"

namespace Game::Core {

/// The game's own loop on top of the engine's: it hands the frame time to its clients, runs delayed
/// calls, and knows whether the application is paused.
class IRuntimeService : public virtual IService {
 public:
  /// Raised with true by `Pause` and with false by `Start`.
  Engine::Event<bool> OnAppPaused;

  /// Clients are advanced in the order they were registered, from the next tick on. The service
  /// does not own them. Registering one twice changes nothing.
  virtual void RegisterClient(IRuntimeClient& client) = 0;
  /// Takes effect with the next tick.
  virtual void UnregisterClient(IRuntimeClient& client) = 0;

  virtual void Start() = 0;
  virtual void Pause() = 0;
  virtual bool Paused() const = 0;

  /// One tick, unless paused. An exception from a client ends the tick.
  virtual void UpdateTime(float deltaTime) = 0;
  /// Scales the time of the clients, and of the tweens with them.
  virtual void SetTimeMultiplier(float timeMultiplier) = 0;

  /// The service keeps the call while it is pending; the result is only needed to cancel it.
  virtual std::shared_ptr<Core::DelayCall> DelayCall(Engine::Handler<> callback,
                                                     float delayInSec) = 0;
};

/// The runtime service. `RuntimeComponent` drives it.
class RuntimeService : public IRuntimeService {
 public:
  void RegisterClient(IRuntimeClient& client) override;
  void UnregisterClient(IRuntimeClient& client) override;

  void Start() override { SetPaused(false); }
  void Pause() override { SetPaused(true); }
  bool Paused() const override { return _paused; }

  void UpdateTime(float deltaTime) override;
  void SetTimeMultiplier(float timeMultiplier) override;

  std::shared_ptr<Core::DelayCall> DelayCall(Engine::Handler<> callback, float delayInSec) override;

 private:
  struct Entry {
    Engine::Handle<IRuntimeClient> client;
    std::shared_ptr<IRuntimeClient> owned;  ///< Only for delayed calls.
  };

  void SetPaused(bool paused);
  void Drop(const Engine::Handle<IRuntimeClient>& client);

  std::vector<Entry> _clients;
  bool _paused = false;
  float _timeMultiplier = 1;
};

}  // namespace Game::Core
