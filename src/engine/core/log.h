#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the log somewhere else than standard error, or back there if `sink` is empty. Returns
/// the sink it replaces.
Sink Redirect(Sink sink);

/// For the main thread only. Debug lines are shown with SPDLOG_LEVEL=debug in the environment.
void Write(Level level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log

namespace Engine {

/// A type's name as it is written in the source.
std::string TypeName(const std::type_info& type);

/// Runs `callback`; an exception from it is logged under `owner` and goes no further.
template <class Callback>
void Guarded(std::string_view owner, Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", owner, error.what());
  }
}

}  // namespace Engine
