#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/commands/command.h"

namespace Game::Core {

using CommandList = std::vector<std::shared_ptr<ICommand>>;

/// Runs commands, and keeps each until it has completed. A command that fails is reported and goes
/// on counting as running.
class CommandExecutor : public Engine::Tracked {
 public:
  CommandExecutor() = default;
  CommandExecutor(const CommandExecutor&) = delete;
  CommandExecutor& operator=(const CommandExecutor&) = delete;
  virtual ~CommandExecutor() = default;

  void SetOnCommandComplete(Engine::Handler<ICommand&> handler) {
    _onCommandComplete = std::move(handler);
  }
  void SetOnCommandError(Engine::Handler<ICommand&, const std::string&> handler) {
    _onCommandError = std::move(handler);
  }

  /// The command last started, until a command completes; null otherwise.
  ICommand* RunningCommand() const { return _runningCommand.Get(); }

  virtual void ExecuteCommand(std::shared_ptr<ICommand> cmd);

 protected:
  virtual void CommandComplete(ICommand& cmd);

 private:
  void HandleCompletion(ICommand& cmd);

  Engine::Handler<ICommand&> _onCommandComplete;
  Engine::Handler<ICommand&, const std::string&> _onCommandError;
  Engine::Handle<ICommand> _runningCommand;
  CommandList _awaited;
};

/// An executor with a list of pending commands, which it starts when told to.
class CommandPool : public CommandExecutor {
 public:
  /// `atIndex` is a place among the pending commands, or -1 for the end.
  virtual void Add(std::shared_ptr<ICommand> cmd, int atIndex);
  void AddList(const CommandList& list);
  int Count() const { return static_cast<int>(_commands.size()); }
  void Clean() { _commands.clear(); }

  /// Starts the first pending command, of which there must be one, and returns it.
  std::shared_ptr<ICommand> ExecuteNext();

 private:
  CommandList _commands;
};

/// A pool that runs its commands by itself, one at a time, unless it is locked.
class CommandQueue : public CommandPool {
 public:
  explicit CommandQueue(bool locked) : _locked(locked) {}

  void Add(std::shared_ptr<ICommand> cmd, int atIndex) override;
  void Run();

  bool Locked() const { return _locked; }
  void Lock() { _locked = true; }
  void Unlock();

 protected:
  void CommandComplete(ICommand& cmd) override;

 private:
  bool _locked;
};

}  // namespace Game::Core
