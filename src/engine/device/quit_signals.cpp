#include "engine/device/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace Engine {
namespace {

using std::chrono::milliseconds;

/// For the main thread to take a signalled quit up, and for the process to end after the signal.
/// An orderly quit takes a few hundredths of a second, and a frame far less than the first bound
/// even on a busy machine; the second leaves the exit itself time within a second of the signal.
constexpr milliseconds ANSWER_WITHIN{500};
constexpr milliseconds END_WITHIN{900};

/// Shared by the signal handler, the watching thread and the main thread. Every member is
/// trivially destructible, so it lasts while static objects are destroyed at exit.
struct Watch {
  int readEnd = -1;
  int writeEnd = -1;
  int status = 0;
  std::atomic<bool> signalled{false};
  std::atomic<bool> takenUp{false};
  std::mutex wakerLock;
  void (*waker)() = nullptr;
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

/// Only writes to a pipe, which is safe in a signal handler.
extern "C" void OnQuitSignal(int /*signal*/) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(TheWatch().writeEnd, &byte, 1);
  errno = saved;
}

void WakeMainThread(Watch& watch) {
  const std::scoped_lock lock(watch.wakerLock);
  if (watch.waker) watch.waker();
}

/// Waits for a signal, then gives the main thread its time. It writes nothing, not even to the
/// log: the main thread may be the one stuck writing to a pipe that nobody reads.
void AwaitSignal(Watch& watch) {
  char byte = 0;
  while (::read(watch.readEnd, &byte, 1) != 1) {
    if (errno != EINTR) return;
  }
  watch.signalled = true;
  WakeMainThread(watch);
  std::this_thread::sleep_for(ANSWER_WITHIN);
  if (watch.takenUp) std::this_thread::sleep_for(END_WITHIN - ANSWER_WITHIN);
  ::_exit(watch.status);
}

}  // namespace

void EndOnQuitSignals(int status) {
  Watch& watch = TheWatch();
  if (watch.readEnd >= 0) return;
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  // A flurry of signals never blocks the handler.
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  watch.readEnd = ends[0];
  watch.writeEnd = ends[1];
  watch.status = status;
  std::thread(AwaitSignal, std::ref(watch)).detach();

  struct sigaction action{};
  action.sa_handler = &OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) ::sigaction(signal, &action, nullptr);
}

void SetQuitWaker(void (*wake)()) {
  Watch& watch = TheWatch();
  const std::scoped_lock lock(watch.wakerLock);
  watch.waker = wake;
  if (wake && watch.signalled) wake();
}

void QuitTakenUp() {
  Watch& watch = TheWatch();
  if (watch.signalled) watch.takenUp = true;
}

}  // namespace Engine
