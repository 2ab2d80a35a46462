#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/future.h"

namespace Engine {

namespace Detail {
/// Runs `work` on a worker thread and then `deliver` on the main one, where both are destroyed.
void Enqueue(std::function<void()> work, std::function<void()> deliver);
}  // namespace Detail

/// Runs `work` on a worker thread; its result or exception arrives on the main loop. It runs to
/// its end whether or not anyone still waits, even past the application's end, so it must own all
/// it touches, and must not log or use globals.
template <class Work, class Result = std::invoke_result_t<Work>>
Future<Result> InBackground(Work work) {
  struct Job {
    Work work;
    Future<Result> future;
    std::optional<typename Future<Result>::Value> value;
    std::exception_ptr error;
  };
  const auto job = std::make_shared<Job>(Job{.work = std::move(work)});
  Detail::Enqueue(
      [job] {
        try {
          if constexpr (std::is_void_v<Result>) {
            job->work();
            job->value.emplace();
          } else {
            job->value.emplace(job->work());
          }
        } catch (...) {
          job->error = std::current_exception();
        }
      },
      [job] {
        job->error ? job->future.Fail(job->error) : job->future.Resolve(std::move(*job->value));
      });
  return job->future;
}

/// Starts the workers, which otherwise start with the first work. Work that has finished is
/// delivered in `Phase::Tasks`, before whatever was added to that phase after this call.
void StartBackgroundWork();

/// Blocks until the workers are idle. It lets a test's hand-driven clock wait for real work.
void FinishBackgroundWork();

}  // namespace Engine
