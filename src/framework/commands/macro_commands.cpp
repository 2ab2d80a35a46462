/*
 * Both commands hand their sub-commands to a runner and turn its callbacks into their own outcome.
 * The queue stays locked until execution, while the pool is drained in one loop.
 */
#include "framework/commands/macro_commands.h"

#include <string>
#include <utility>

namespace Game::Core {

MacroCommandQueued::MacroCommandQueued(const CommandList& commands) {
  _queue.SetOnCommandComplete([this](ICommand&) {
    // Counts only pending commands: with three, the completions see 2, 1 and 0.
    if (_queue.Count() == 0) Complete();
  });
  _queue.SetOnCommandError(
      {this, [this](ICommand&, const std::string& error) { DispatchError(error); }});
  _queue.AddList(commands);
}

void MacroCommandQueued::Add(std::shared_ptr<ICommand> cmd, int atIndex) {
  _queue.Add(std::move(cmd), atIndex);
}

void MacroCommandQueued::Execute() {
  // An empty queue would never call back.
  if (_queue.Count() == 0) {
    Complete();
  } else {
    _queue.Unlock();
  }
}

MacroCommandConcurrent::MacroCommandConcurrent(const CommandList& commands) {
  _pool.SetOnCommandComplete([this](ICommand&) {
    if (--_uncompletedNum == 0) Complete();
  });
  _pool.SetOnCommandError(
      {this, [this](ICommand&, const std::string& error) { DispatchError(error); }});
  _pool.AddList(commands);
}

void MacroCommandConcurrent::Add(std::shared_ptr<ICommand> cmd, int atIndex) {
  _pool.Add(std::move(cmd), atIndex);
}

void MacroCommandConcurrent::Execute() {
  if (_pool.Count() == 0) {
    Complete();
    return;
  }
  // Set before the first start, as a sub-command may complete inside `ExecuteNext`. The last
  // completion may also destroy this object, hence the handle in the loop.
  _uncompletedNum = _pool.Count();
  const Engine::Handle self(this);
  while (self && _pool.Count() > 0) _pool.ExecuteNext();
}

}  // namespace Game::Core
