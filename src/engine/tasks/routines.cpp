#include "engine/tasks/routines.h"

#include <optional>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {

/// A started task. Whoever resumes it holds it meanwhile, so that it may outlive its owner until
/// it next suspends.
class Detail::RunningTask {
 public:
  RunningTask(Task<> task, std::string owner) : _task(std::move(task)), _owner(std::move(owner)) {
    _task->Enter(_suspension, nullptr);
  }

  bool Running() const { return !_stopped; }

  void ResumeIfReady(Phase phase) {
    if (Running() && _suspension.phase == phase && _suspension.ready()) Resume();
  }

  void Resume() {
    _suspension.phase.reset();
    _resuming = true;
    while (!_stopped && _suspension.next && !_suspension.phase) _suspension.next.resume();
    _resuming = false;

    const bool finished = !_suspension.next;
    if (finished) Guarded(_owner, [this] { _task->await_resume(); });
    if (finished || _stopped) Stop();
  }

  void Stop() {
    _stopped = true;
    if (_resuming) return;
    _suspension = {};
    const auto unwound = std::exchange(_task, std::nullopt);
  }

 private:
  Suspension _suspension;
  std::optional<Task<>> _task;
  std::string _owner;
  bool _resuming = false;
  bool _stopped = false;
};

namespace {

/// Every routine of the application, in the order they were started.
struct Schedule {
  std::vector<std::weak_ptr<Detail::RunningTask>> tasks;
};

}  // namespace

bool Routine::Running() const {
  const auto task = _task.lock();
  return task && task->Running();
}

void Routine::Stop() const {
  if (const auto task = _task.lock()) task->Stop();
}

Routine Routines::Start(Task<> task) {
  std::erase_if(_tasks, [](const auto& started) { return !started->Running(); });
  const auto running = std::make_shared<Detail::RunningTask>(std::move(task), _owner);
  _tasks.push_back(running);
  Global<Schedule>().tasks.emplace_back(running);
  running->Resume();
  return Routine(running);
}

void Routines::StopAll() {
  for (const auto& task : std::exchange(_tasks, {})) task->Stop();
}

void ResumeRoutines(Phase phase) {
  auto& tasks = Global<Schedule>().tasks;
  std::erase_if(tasks, [](const auto& entry) {
    const auto task = entry.lock();
    return !task || !task->Running();
  });
  // A copy, as routines start others; those wait for the next pass.
  for (const auto& entry : std::vector(tasks)) {
    if (const auto task = entry.lock()) task->ResumeIfReady(phase);
  }
}

}  // namespace Engine
