#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A program of this build, running in a process of its own, with its output on record. It is
/// killed if it outlives this object.
class Process {
 public:
  /// Seconds to wait for anything.
  static constexpr int PATIENCE = 60;

  /// Each of `environment` is "NAME=value", and comes before any inherited one of that name.
  Process(const std::string& program, std::vector<std::string> arguments,
          std::vector<std::string> environment);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// All that has been read so far, of standard output and standard error together.
  const std::string& Output() const { return _output; }
  /// Gives false if the program ends, or falls silent, without having printed this.
  [[nodiscard]] bool AwaitOutput(std::string_view text);
  void Signal(int signal) const;
  /// Gives the exit code, or 128 and the signal. A program that does not end is killed.
  int AwaitExit();

 private:
  bool ReadMore();

  std::optional<pid_t> _id;
  int _pipe = -1;
  std::string _output;
};

/// What the game logs, with `SPDLOG_LEVEL=debug`, once it can be played.
inline constexpr std::string_view GAME_IS_UP = "The first screen is shown";

/// The environment in which the game needs no display or sound card, and logs all it can.
std::vector<std::string> Headless();

}  // namespace Testing
