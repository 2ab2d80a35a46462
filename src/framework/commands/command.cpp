#include "framework/commands/command.h"

#include <utility>

namespace Game::Core {
namespace {

/// Raises one of the command's events and leaves it empty, even of handlers added meanwhile.
template <class Event, class... Args>
void RaiseOnce(ICommand& command, Event& event, const Args&... args) {
  const Engine::Handle stillThere(&command);
  std::exchange(event, {})(command, args...);
  if (stillThere) event.Clear();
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
