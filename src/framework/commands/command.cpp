#include "framework/commands/command.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace Game::Core {
namespace {

/// Raises one of the command's events and leaves it empty, even of handlers added meanwhile.
/// Every handler hears the outcome though an earlier one throws, since the runners' bookkeeping and
/// their hold on the command come after whatever the command's creator added; the first exception
/// then goes on to whoever reported the outcome, and any later one is logged.
template <class Event, class... Args>
void RaiseOnce(ICommand& command, Event& event, const Args&... args) {
  const Engine::Handle stillThere(&command);
  const auto handlers = std::exchange(event, {}).Snapshot();
  std::exception_ptr first;
  for (const auto& handler : handlers) {
    try {
      handler(command, args...);
    } catch (const std::exception& error) {
      if (first) {
        Engine::Log::Error("A listener of a command failed as well: {}", error.what());
      } else {
        first = std::current_exception();
      }
    }
  }
  if (stillThere) event.Clear();
  if (first) std::rethrow_exception(first);
}

}  // namespace

void AbstractCommand::DispatchComplete() {
  const auto self = KeepAlive();
  RaiseOnce(*this, OnCompletedEvent);
}

void AbstractCommand::DispatchError(const std::string& error) {
  const auto self = KeepAlive();
  RaiseOnce(*this, OnErrorEvent, error);
}

}  // namespace Game::Core
