#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/task.h"

namespace Engine {

namespace Detail {
class RunningTask;
}

/// Refers to a started task, without owning it.
class Routine {
 public:
  Routine() = default;

  bool Running() const;
  /// A routine that stops itself runs on to its next `co_await`. Stopping a finished or empty
  /// routine does nothing.
  void Stop() const;

 private:
  friend class Routines;
  explicit Routine(std::weak_ptr<Detail::RunningTask> task) : _task(std::move(task)) {}

  std::weak_ptr<Detail::RunningTask> _task;
};

/// The running tasks of one owner, which are cancelled with it. Declare it after the members that
/// its tasks use. An exception that ends a task is logged under the owner's name.
class Routines {
 public:
  explicit Routines(std::string owner) : _owner(std::move(owner)) {}
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;
  ~Routines() { StopAll(); }

  /// Runs the task up to its first wait before returning.
  Routine Start(Task<> task);
  void StopAll();

 private:
  std::string _owner;
  std::vector<std::shared_ptr<Detail::RunningTask>> _tasks;
};

/// Resumes the routines whose wait in this phase is over.
void ResumeRoutines(Phase phase);

}  // namespace Engine
