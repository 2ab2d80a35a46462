/*
 * Starts a child process with its own working folder and null standard streams, then blocks until
 * it ends. Failing to start or to wait throws, while a child that fails only gives false.
 */
#include "engine/device/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

bool RunProgram(const std::filesystem::path& program, std::vector<std::string> arguments,
                const std::filesystem::path& folder) {
  // Made absolute first, because the child changes folder before it executes the program, and a
  // relative path would then be looked up there.
  std::string path = std::filesystem::absolute(program);
  // These point into `path` and `arguments`, which must stay unchanged until the spawn. The list
  // has to end with a null.
  std::vector<char*> argv{path.data()};
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  }
  pid_t child = 0;
  // The error is returned, not left in `errno`.
  const int error = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), path);

  int status = 0;
  // A signal handled in this process may interrupt the wait, which is then resumed.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path);
  }
  // A child killed by a signal has no exit code and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Engine
