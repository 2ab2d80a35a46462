/*
 * Puts a sink in the process-wide log that files lines by level, and gives the earlier sink back
 * on destruction. Captures that overlap must therefore end in the reverse order of their start.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

/// Collects the log while it lives. Without one, a logged error fails the test.
class LogCapture {
 public:
  LogCapture()
      : _previous(Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view line) {
          _lines.emplace_back(line);
          if (level == Engine::Log::Level::Warning) _warnings.emplace_back(line);
          if (level == Engine::Log::Level::Error) _errors.emplace_back(line);
        })) {}
  // The sink holds this object's address, so the object must stay where it was built.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Engine::Log::Redirect(std::move(_previous)); }

  const std::vector<std::string>& Lines() const { return _lines; }
  const std::vector<std::string>& Warnings() const { return _warnings; }
  const std::vector<std::string>& Errors() const { return _errors; }

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _warnings;
  std::vector<std::string> _errors;
  // Declared last, so the lists already exist when the constructor redirects the log.
  Engine::Log::Sink _previous;
};

}  // namespace Testing
