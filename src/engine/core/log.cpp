/*
 * Passes a log line to the redirected sink if one is set, and otherwise to a console logger on
 * standard error, built on first use. It also makes type names readable.
 */
#include "engine/core/log.h"

#include <cxxabi.h>
#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Engine::Log {
namespace {

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

spdlog::logger& Console() {
  static const auto console = [] {
    // The `_st` logger takes no lock, so it must not be used from several threads at once.
    auto logger = spdlog::stderr_color_st("veldra");
    logger->set_pattern("%T.%e %^%l%$ %v");
    spdlog::cfg::load_env_levels();
    return logger;
  }();
  return *console;
}

}  // namespace

Sink Redirect(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Write(Level level, std::string_view message) {
  // Indexed by `Level`, so the order must follow its enumerators: `Warning` is 2 and picks `warn`.
  static constexpr std::array CONSOLE_LEVELS{spdlog::level::debug, spdlog::level::info,
                                             spdlog::level::warn, spdlog::level::err};
  if (CurrentSink()) {
    CurrentSink()(level, message);
  } else {
    Console().log(CONSOLE_LEVELS.at(static_cast<std::size_t>(level)), message);
  }
}

}  // namespace Engine::Log

namespace Engine {

std::string TypeName(const std::type_info& type) {
  // The demangled name comes from `malloc`, hence `free`. On failure it is null and the mangled
  // name is returned instead.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

}  // namespace Engine
