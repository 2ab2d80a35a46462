#include "framework/commands/command_runners.h"

#include <stdexcept>
#include <string>

namespace Game::Core {
namespace {

/// Lets a command that no runner waits for own itself until it reports, however soon its runner
/// goes. Whichever of its events is raised first lets go, and so does resetting what this returns.
std::shared_ptr<std::shared_ptr<ICommand>> HoldUntilReported(const std::shared_ptr<ICommand>& cmd) {
  auto held = std::make_shared<std::shared_ptr<ICommand>>(cmd);
  cmd->OnCompletedEvent.Add([held](ICommand&) { held->reset(); });
  cmd->OnErrorEvent.Add([held](ICommand&, const std::string&) { held->reset(); });
  return held;
}

}  // namespace

void CommandExecutor::ExecuteCommand(std::shared_ptr<ICommand> cmd) {
  _runningCommand = cmd.get();
  std::shared_ptr<std::shared_ptr<ICommand>> held;
  if (cmd->Async()) {
    held = HoldUntilReported(cmd);
  } else {
    _awaited.push_back(cmd);
    cmd->OnCompletedEvent.Add(this, &CommandExecutor::HandleCompletion);
    cmd->OnErrorEvent.Add(_onCommandError);
  }
  const Engine::Handle self(this);
  try {
    cmd->Execute();
  } catch (...) {
    // A command that never started will never report.
    if (held) held->reset();
    throw;
  }
  if (self && cmd->Async()) CommandComplete(*cmd);
}

void CommandExecutor::HandleCompletion(ICommand& cmd) {
  cmd.OnCompletedEvent.RemoveAll(this);
  cmd.OnErrorEvent.Remove(_onCommandError);
  // The command has to outlast its report, even if that destroys this executor.
  const CommandList held = _awaited;
  std::erase_if(_awaited, [&](const auto& awaited) { return awaited.get() == &cmd; });
  CommandComplete(cmd);
}

void CommandExecutor::CommandComplete(ICommand& cmd) {
  _runningCommand = nullptr;
  _onCommandComplete(cmd);
}

void CommandPool::Add(std::shared_ptr<ICommand> cmd, int atIndex) {
  if (!cmd) throw std::invalid_argument("Adding command is null!");
  if (atIndex < IMacroCommand::AT_END || atIndex > Count()) {
    throw std::out_of_range("Adding command invalid index!");
  }
  const int index = atIndex == IMacroCommand::AT_END ? Count() : atIndex;
  _commands.insert(_commands.begin() + index, std::move(cmd));
}

void CommandPool::AddList(const CommandList& list) {
  for (const auto& cmd : list) CommandPool::Add(cmd, IMacroCommand::AT_END);
}

std::shared_ptr<ICommand> CommandPool::ExecuteNext() {
  auto cmd = _commands.at(0);
  _commands.erase(_commands.begin());
  ExecuteCommand(cmd);
  return cmd;
}

void CommandQueue::Add(std::shared_ptr<ICommand> cmd, int atIndex) {
  CommandPool::Add(std::move(cmd), atIndex);
  Run();
}

void CommandQueue::Run() {
  if (Count() > 0 && !RunningCommand() && !_locked) ExecuteNext();
}

void CommandQueue::Unlock() {
  _locked = false;
  Run();
}

void CommandQueue::CommandComplete(ICommand& cmd) {
  const Engine::Handle self(this);
  CommandPool::CommandComplete(cmd);
  if (self) Run();
}

}  // namespace Game::Core
