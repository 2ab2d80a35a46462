#include "engine/tasks/background.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/global.h"

namespace Engine {
namespace {

/// Two, so that a long unpacking does not hold up the picture that the player is waiting for.
constexpr int WORKER_COUNT = 2;

/// The worker threads and their jobs. Jobs not yet begun when the application ends are dropped.
class Workers : public Tracked {
 public:
  Workers() {
    Frame::On(Phase::Tasks).Add(this, &Workers::Deliver);
    for (int i = 0; i < WORKER_COUNT; ++i) {
      _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
  }

  void Enqueue(std::function<void()> work, std::function<void()> deliver) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back({std::move(work), std::move(deliver)});
    ++_unfinished;
    _changed.notify_all();
    Frame::WakeWithin(Frame::POLL_INTERVAL);
  }

  void Finish() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
  }

 private:
  struct Job {
    std::function<void()> work;
    std::function<void()> deliver;
  };

  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }) &&
           !stop.stop_requested()) {
      std::list<Job> taken;
      taken.splice(taken.end(), _waiting, _waiting.begin());
      lock.unlock();
      taken.front().work();
      lock.lock();
      _finished.splice(_finished.end(), taken);
      --_unfinished;
      _changed.notify_all();
    }
  }

  void Deliver() {
    std::list<Job> finished;
    {
      const std::lock_guard lock(_mutex);
      finished.swap(_finished);
      if (_unfinished > 0) Frame::WakeWithin(Frame::POLL_INTERVAL);
    }
    for (const auto& job : finished) job.deliver();
  }

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::list<Job> _waiting;
  std::list<Job> _finished;
  int _unfinished = 0;
  std::vector<std::jthread> _threads;  // Last, so that they are joined before the rest goes.
};

}  // namespace

void Detail::Enqueue(std::function<void()> work, std::function<void()> deliver) {
  Global<Workers>().Enqueue(std::move(work), std::move(deliver));
}

void StartBackgroundWork() { Global<Workers>(); }

void FinishBackgroundWork() { Global<Workers>().Finish(); }

}  // namespace Engine
