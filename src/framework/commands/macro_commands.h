#pragma once

#include <memory>

#include "framework/commands/command.h"
#include "framework/commands/command_runners.h"

namespace Game::Core {

/// Runs its sub-commands one after another. The error of one is raised as its own, and those after
/// it do not start.
class MacroCommandQueued : public AbstractCommand, public IMacroCommand {
 public:
  explicit MacroCommandQueued(const CommandList& commands = {});

  using IMacroCommand::Add;
  void Add(std::shared_ptr<ICommand> cmd, int atIndex) override;
  void Execute() override;

 private:
  CommandQueue _queue{/*locked=*/true};
};

/// Starts all its sub-commands at once, and completes when all have. The first error among them is
/// raised as its own.
class MacroCommandConcurrent : public AbstractCommand, public IMacroCommand {
 public:
  explicit MacroCommandConcurrent(const CommandList& commands = {});

  using IMacroCommand::Add;
  void Add(std::shared_ptr<ICommand> cmd, int atIndex) override;
  void Execute() override;

 private:
  int _uncompletedNum = 0;
  CommandPool _pool;
};

}  // namespace Game::Core
