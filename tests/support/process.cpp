/*
 * Runs a program as a child process and gathers its standard output and error through one pipe.
 * Waiting for a text and waiting for the exit both draw on ReadMore, which adds to a single
 * growing buffer. The process id is held until the child has been reaped, by AwaitExit or else by
 * the destructor.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

namespace Testing {
namespace {

constexpr int KILLED_BY_SIGNAL = 128;

// The pointers lead into the given strings, which must outlive them unchanged. The null marks the
// end of the list, as exec expects.
std::vector<char*> Terminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void Inherit(std::vector<std::string>& environment) {
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view setting = *variable;
    // The name keeps its "=", so that a given "PATHS=x" does not shut out an inherited "PATH=y".
    const auto name = setting.substr(0, setting.find('=') + 1);
    if (std::ranges::none_of(environment,
                             [name](const auto& own) { return own.starts_with(name); })) {
      environment.emplace_back(setting);
    }
  }
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments,
                 std::vector<std::string> environment) {
  // Looks for the program beside the running executable, whatever the working directory is.
  const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  arguments.insert(arguments.begin(), path);
  Inherit(environment);

  std::array<int, 2> ends{};
  // Close-on-exec keeps the pipe's own ends out of the child, while the copies made by dup2 stay
  // open there. The parent closes its writing end after the spawn, as the pipe would otherwise
  // never read as ended.
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  // A shell starts its background jobs deaf to SIGINT, and that would be handed down.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t id = 0;
  // The error is returned rather than left in errno. Both pointer lists are temporaries that last
  // until the call is over.
  const int error = ::posix_spawn(&id, path.c_str(), &actions, &attributes,
                                  Terminated(arguments).data(), Terminated(environment).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (error != 0) {
    ::close(ends[0]);
    throw std::system_error(error, std::generic_category(), path);
  }
  _id = id;
  _pipe = ends[0];
}

Process::~Process() {
  // Empty once AwaitExit has reaped the child, whose id may by then belong to another process.
  if (_id) {
    Signal(SIGKILL);
    ::waitpid(*_id, nullptr, 0);
  }
  ::close(_pipe);
}

// Searches everything received so far, so a text that came earlier, or in two pieces, is found
// too.
bool Process::AwaitOutput(std::string_view text) {
  while (_output.find(text) == std::string::npos) {
    if (!ReadMore()) return false;
  }
  return true;
}

void Process::Signal(int signal) const { ::kill(_id.value(), signal); }

int Process::AwaitExit() {
  while (ReadMore()) {
  }
  // Its output ends only as it exits, when a signal no longer changes its status.
  Signal(SIGKILL);
  int status = 0;
  ::waitpid(std::exchange(_id, std::nullopt).value(), &status, 0);
  // Death by SIGKILL, which is 9, gives 137. A child that stays silent beyond the patience ends
  // this way as well.
  return WIFEXITED(status) ? WEXITSTATUS(status) : KILLED_BY_SIGNAL + WTERMSIG(status);
}

bool Process::ReadMore() {
  pollfd wanted{.fd = _pipe, .events = POLLIN};
  std::array<char, 4096> chunk{};
  // The patience starts afresh with each read. Silence, the end of the output and a failure all
  // give false.
  if (::poll(&wanted, 1, PATIENCE * 1000) <= 0) return false;
  const auto count = ::read(_pipe, chunk.data(), chunk.size());
  if (count > 0) _output.append(chunk.data(), static_cast<std::size_t>(count));
  return count > 0;
}

// Passed as a Process's environment, these take precedence over inherited settings of the same
// names.
std::vector<std::string> Headless() {
  return {"SDL_VIDEODRIVER=dummy", "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy",
          "DBUS_SESSION_BUS_ADDRESS=disabled:", "SPDLOG_LEVEL=debug"};
}

}  // namespace Testing
