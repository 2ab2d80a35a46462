/*
 * Probes the server with small web requests and raises an event when the answer differs from the
 * last one. Requested and automatic probes end in the same state setter, so the state follows the
 * probe that finishes last. The waiting methods probe first and, if the answer is not the one
 * wanted, subscribe once to the next event. The constructor starts the chain of automatic probes
 * that lets such waits end.
 */
#include "content/connectivity/internet_service.h"

#include <fmt/core.h>

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "data/config/global_settings.h"
#include "engine/core/clock.h"
#include "engine/tasks/future.h"
#include "engine/web/web_request.h"
#include "framework/runtime/runtime_service.h"

namespace Game::Core::Service {
namespace {

constexpr double PROBE_TIMEOUT = 4;
/// The ping file holds a word; only that it comes matters.
constexpr std::size_t MAX_PROBE_REPLY_BYTES = std::size_t{64} << 10U;

// Sets no timeout, so the request's default applies, unlike the timed probe's 4 s.
Engine::WebRequest PlainProbe() {
  return {.url = fmt::format("{}/{}", Settings::GlobalSettings::Instance().GetServerUrl(),
                             InternetService::PING_FILE_NAME),
          .maxReplyBytes = MAX_PROBE_REPLY_BYTES};
}

/// Carries the time, so that no cache on the way answers it.
Engine::WebRequest TimedProbe() {
  const auto now = std::chrono::system_clock::to_time_t(Engine::Time::UtcNow());
  return {.url = fmt::format("{}?r={}", PlainProbe().url, now),
          .timeout = PROBE_TIMEOUT,
          .maxReplyBytes = MAX_PROBE_REPLY_BYTES};
}

}  // namespace

InternetService::InternetService(IRuntimeService& runtimeService)
    : _runtimeService(runtimeService) {
  _routines.Start(ConnectionAutoCheck());
}

void InternetService::CheckConnection(Engine::Handler<> success, Engine::Handler<> error) {
  _routines.Start(ProbeAndCall(std::move(success), std::move(error)));
}

Engine::Task<> InternetService::CheckConnection() {
  auto probe = Probe(TimedProbe());
  const bool reached = co_await probe;
  if (!reached) throw std::runtime_error("Network error");
}

void InternetService::InvokeOnConnect(Engine::Handler<> action) {
  OnConnect.SubscribeOnce(std::move(action));
}

void InternetService::InvokeOnDisconnect(Engine::Handler<> action) {
  OnDisconnect.SubscribeOnce(std::move(action));
}

void InternetService::WaitForConnect(Engine::Handler<> action) {
  // The failed probe has recorded the loss, so the next one that succeeds counts as a change and
  // runs the action.
  CheckConnection(action, [this, action] { InvokeOnConnect(action); });
}

Engine::Task<> InternetService::WaitForConnect() {
  auto probe = Probe(TimedProbe());
  const bool reached = co_await probe;
  if (reached) co_return;

  const Engine::Future<> connected;
  InvokeOnConnect([connected] { connected.Resolve(); });
  co_await connected;
}

void InternetService::WaitForDisconnect(Engine::Handler<> action) {
  // The mirror image of waiting for a connection: success subscribes, and failure runs the action
  // at once.
  CheckConnection([this, action] { InvokeOnDisconnect(action); }, action);
}

void InternetService::InvokeHandlersQueue(std::vector<Engine::Handler<>>& queue) {
  // Runs over a copy, so a handler may add to the queue; what it adds is cleared with the rest,
  // uncalled.
  for (const auto& handler : std::vector(queue)) handler();
  queue.clear();
}

Engine::Task<bool> InternetService::Probe(Engine::WebRequest request) {
  auto fetching = Engine::Fetch(std::move(request));
  const Engine::WebReply reply = co_await fetching;
  SetConnectionAvailable(!reply.IsNetworkError());
  co_return !reply.IsNetworkError();
}

Engine::Task<> InternetService::ProbeAndCall(Engine::Handler<> success, Engine::Handler<> error) {
  auto probe = Probe(PlainProbe());
  const bool reached = co_await probe;
  reached ? success() : error();
}

Engine::Task<> InternetService::ConnectionAutoCheck() {
  auto probe = Probe(TimedProbe());
  co_await probe;
  // Scheduled only after the probe has ended, so two automatic probes never overlap.
  _runtimeService.DelayCall({this, [this] { _routines.Start(ConnectionAutoCheck()); }},
                            AUTOCHECK_TIMEOUT);
}

void InternetService::SetConnectionAvailable(bool isAvailable) {
  // The new value is stored before the event, so handlers see it. The state starts as false: a
  // first probe that fails raises nothing, while one that succeeds raises `OnConnect`.
  if (std::exchange(_connectionAvailable, isAvailable) == isAvailable) return;
  // A handler that fails must not keep the others from hearing, end the automatic checks or pass
  // for a lost connection: the waiters, content downloads among them, would wait for ever.
  (isAvailable ? OnConnect : OnDisconnect).InvokeGuarded("InternetService");
}

}  // namespace Game::Core::Service
