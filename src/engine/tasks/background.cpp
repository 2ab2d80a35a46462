#include "engine/tasks/background.h"

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/global.h"

namespace Engine {
namespace {

/// Two, so that a long unpacking does not hold up the picture that the player is waiting for.
constexpr int WORKER_COUNT = 2;

struct Job {
  std::function<void()> work;
  std::function<void()> deliver;
};

/// What the workers and the main thread share. The workers own it with the application, so that
/// one still at work when the application ends can finish and find it there.
struct Queue {
  std::mutex mutex;
  std::condition_variable changed;
  std::list<Job> waiting;
  std::list<Job> finished;
  int unfinished = 0;
  bool closed = false;
};

/// Takes jobs until the queue is closed. A job that finishes after that is dropped here.
void Serve(const std::shared_ptr<Queue>& queue) {
  std::unique_lock lock(queue->mutex);
  while (true) {
    queue->changed.wait(lock, [&] { return queue->closed || !queue->waiting.empty(); });
    if (queue->closed) return;
    std::list<Job> taken;
    taken.splice(taken.end(), queue->waiting, queue->waiting.begin());
    lock.unlock();
    taken.front().work();
    lock.lock();
    if (queue->closed) return;
    queue->finished.splice(queue->finished.end(), taken);
    --queue->unfinished;
    queue->changed.notify_all();
  }
}

/// The worker threads and their jobs. When the application ends, jobs not yet begun are dropped,
/// and it does not wait for those at work: a decode or an unpacking may take long, and the quit
/// must not.
class Workers : public Tracked {
 public:
  Workers() {
    Frame::On(Phase::Tasks).Add(this, &Workers::Deliver);
    for (int i = 0; i < WORKER_COUNT; ++i) std::thread([queue = _queue] { Serve(queue); }).detach();
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() {
    std::list<Job> dropped;
    {
      const std::lock_guard lock(_queue->mutex);
      _queue->closed = true;
      dropped.splice(dropped.end(), _queue->waiting);
      dropped.splice(dropped.end(), _queue->finished);
    }
    _queue->changed.notify_all();
  }

  void Enqueue(std::function<void()> work, std::function<void()> deliver) {
    const std::lock_guard lock(_queue->mutex);
    _queue->waiting.push_back({std::move(work), std::move(deliver)});
    ++_queue->unfinished;
    _queue->changed.notify_all();
    Frame::WakeWithin(Frame::POLL_INTERVAL);
  }

  void Finish() {
    std::unique_lock lock(_queue->mutex);
    _queue->changed.wait(lock, [this] { return _queue->unfinished == 0; });
  }

 private:
  void Deliver() {
    std::list<Job> finished;
    {
      const std::lock_guard lock(_queue->mutex);
      finished.swap(_queue->finished);
      if (_queue->unfinished > 0) Frame::WakeWithin(Frame::POLL_INTERVAL);
    }
    for (const auto& job : finished) job.deliver();
  }

  std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};

}  // namespace

void Detail::Enqueue(std::function<void()> work, std::function<void()> deliver) {
  Global<Workers>().Enqueue(std::move(work), std::move(deliver));
}

void StartBackgroundWork() { Global<Workers>(); }

void FinishBackgroundWork() { Global<Workers>().Finish(); }

}  // namespace Engine
