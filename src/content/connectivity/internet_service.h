#pragma once

#include <string_view>
#include <vector>

#include "engine/tasks/routines.h"
#include "framework/events/event.h"
#include "framework/services/service.h"

namespace Engine {
struct WebRequest;
}

namespace Game::Core {
class IRuntimeService;
}

namespace Game::Core::Service {

/// Knows whether the game's server can be reached. Any HTTP answer counts, whatever its status.
class IInternetService : public virtual IService {
 public:
  /// Raised when a probe finds the server, for the first time or after it was lost.
  Event OnConnect;
  /// Raised when a probe loses the server.
  Event OnDisconnect;

  /// Probes the server, and calls one of the two after any event that the result raises.
  virtual void CheckConnection(Engine::Handler<> success, Engine::Handler<> error) = 0;
  /// Probes the server, and fails with "Network error" unless it answers within a few seconds.
  virtual Engine::Task<> CheckConnection() = 0;

  // These run the action once, at the next event.
  virtual void InvokeOnConnect(Engine::Handler<> action) = 0;
  virtual void InvokeOnDisconnect(Engine::Handler<> action) = 0;

  // These probe first, and wait for the next event only if they must. They never fail.
  virtual void WaitForConnect(Engine::Handler<> action) = 0;
  virtual Engine::Task<> WaitForConnect() = 0;
  virtual void WaitForDisconnect(Engine::Handler<> action) = 0;
};

/// The connectivity monitor. From its construction on it probes the server every few seconds of the
/// runtime service's time, and so not while the application is paused.
class InternetService : public IInternetService {
 public:
  static constexpr std::string_view PING_FILE_NAME = "ping.txt";
  /// Seconds from the end of one automatic probe to the start of the next.
  static constexpr float AUTOCHECK_TIMEOUT = 5;

  explicit InternetService(IRuntimeService& runtimeService);

  /// The result of the probe that finished last; false until one has.
  bool ConnectionAvailable() const { return _connectionAvailable; }

  void CheckConnection(Engine::Handler<> success, Engine::Handler<> error) override;
  Engine::Task<> CheckConnection() override;

  void InvokeOnConnect(Engine::Handler<> action) override;
  void InvokeOnDisconnect(Engine::Handler<> action) override;

  void WaitForConnect(Engine::Handler<> action) override;
  Engine::Task<> WaitForConnect() override;
  void WaitForDisconnect(Engine::Handler<> action) override;

  /// Calls the handlers in order, and then empties the queue.
  static void InvokeHandlersQueue(std::vector<Engine::Handler<>>& queue);

 private:
  Engine::Task<bool> Probe(Engine::WebRequest request);
  Engine::Task<> ProbeAndCall(Engine::Handler<> success, Engine::Handler<> error);
  Engine::Task<> ConnectionAutoCheck();
  void SetConnectionAvailable(bool isAvailable);

  IRuntimeService& _runtimeService;
  bool _connectionAvailable = false;
  Engine::Routines _routines{"InternetService"};
};

}  // namespace Game::Core::Service
