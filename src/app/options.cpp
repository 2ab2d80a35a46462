/*
 * Turns the command line into `Options` and loads the build settings they ask for. `ParseOptions`
 * starts from defaults, lets the parser's callbacks overwrite them, and checks the data folder
 * once all words are understood. `LoadSettings` comes after it, as it needs the assets folder
 * found there. Errors leave as exceptions of two kinds: `UsageError` for wrong words and plain
 * `std::invalid_argument` for files and folders, which `main` turns into different exit codes.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/config/global_settings.h"
#include "engine/core/app_info.h"
#include "engine/files/files.h"

namespace Veldra {
namespace {

using Settings = ::Game::Core::Settings::GlobalSettings;

// Both limits are themselves allowed.
constexpr int MIN_SIDE = 160;
constexpr int MAX_SIDE = 8192;
/// Made and removed again in the data folder, to learn whether it takes new files.
constexpr std::string_view PROBE_FILE = ".writable";
constexpr std::string_view HELP = "--help tells what it takes";

/// `"a"`, `"a" and "b"`, `"a", "b" and "c"`.
std::string Enumerate(const std::vector<std::string>& words) {
  std::string list;
  for (std::size_t index = 0; index < words.size(); ++index) {
    // Of three words, index 1 gets a comma, and index 2 gets "and" because 2 + 1 equals the size.
    if (index > 0) list += index + 1 == words.size() ? " and " : ", ";
    list += fmt::format("\"{}\"", words[index]);
  }
  return list;
}

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
  // `from_chars` stops at the first character that is no digit, so the end has to be checked too:
  // "960x2" gives 960 but is refused. Empty text and numbers too large for an int come back as
  // errors.
  if (error != std::errc() || end != text.end() || side < MIN_SIDE || side > MAX_SIDE) return {};
  return side;
}

Engine::Vec2Int ParseSize(std::string_view text) {
  // Splits at the first "x", in lower case only: "540x960" is cut at 3 into "540" and "960".
  // Without one, or with a bad side, control falls through to the exception.
  if (const auto cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw UsageError(fmt::format("--size: \"{}\" is not a size such as 540x960, from {} to {} a side",
                               text, MIN_SIDE, MAX_SIDE));
}

/// Makes the folder if it is missing. Progress and downloads are written there all the time, so a
/// folder that takes no new files is refused at once rather than failing every save.
void RequireWritableFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that is already there is no error.
  std::filesystem::create_directories(folder, error);
  if (!error) {
    const auto probe = folder / PROBE_FILE;
    try {
      Engine::WriteFile(probe, "");
    } catch (const std::system_error& refusal) {
      // Kept in the same variable as a failure to make the folder, so that one test below reports
      // both.
      error = refusal.code();
    }
    // Whether the probe can be removed does not change the answer, and the call must not overwrite
    // `error`.
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
  }
  if (error) {
    throw std::invalid_argument(
        fmt::format("--data-dir: cannot keep files in {}: {}", folder.string(), error.message()));
  }
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const char* const> arguments) {
  // What the command line leaves out keeps these defaults, while `settings` and `size` stay empty.
  Options options{.dataDir = Engine::DefaultDataPath(), .assets = Engine::DefaultAssetsPath()};
  CLI::App parser("Veldra, a spot-the-difference puzzle game", "veldra");
  parser.set_version_flag("--version", Engine::BuildVersion());
  const auto add = [&parser](const char* name, const char* value, const char* help, auto take) {
    return parser.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  add("--data-dir", "DIR", "Where progress and downloads are kept",
      [&](const std::string& path) { options.dataDir = path; });
  // Runs only if the option is given, so the default folder is not checked here. The exceptions
  // are not the parser's own type and pass through the handlers below to the caller.
  add("--assets", "DIR", "The game's assets folder", [&](const std::string& path) {
    if (!std::filesystem::is_directory(path)) {
      throw std::invalid_argument(fmt::format("--assets: there is no folder {}", path));
    }
    if (!std::filesystem::is_regular_file(std::filesystem::path(path) / Settings::SHIPPED_FILE)) {
      throw std::invalid_argument(fmt::format("--assets: {} is not an assets folder: it has no {}",
                                              path, Settings::SHIPPED_FILE));
    }
    options.assets = path;
  });
  // Only the path is kept. `LoadSettings` opens the file.
  add("--settings", "FILE", "Build settings in JSON, laid over the shipped ones",
      [&](const std::string& path) { options.settings = path; });
  add("--size", "WxH", "The window's size in pixels",
      [&](const std::string& size) { options.size = ParseSize(size); });

  // Left to itself, the parser names unknown arguments last to first.
  parser.allow_extras();

  try {
    parser.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::Success& answered) {
    // Help and version arrive as `Success`, which is itself a `ParseError`, so this handler has to
    // stand before the other. `exit` prints the text.
    parser.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(fmt::format("{}; {}", error.what(), HELP));
  }
  if (const auto unknown = parser.remaining(); !unknown.empty()) {
    throw UsageError(fmt::format("unknown argument{} {}; {}", unknown.size() > 1 ? "s" : "",
                                 Enumerate(unknown), HELP));
  }
  // Relative paths are resolved against the current folder now, so a later change of folder does
  // not move them.
  options.dataDir = std::filesystem::absolute(options.dataDir);
  options.assets = std::filesystem::absolute(options.assets);
  // Comes last, so that neither help nor a wrong command line makes a folder.
  RequireWritableFolder(options.dataDir);
  return options;
}

::Game::Core::Settings::GlobalSettingsDataLocalData LoadSettings(const Options& options) {
  auto settings = Settings::Load(options.assets);
  if (!options.settings) return settings;
  try {
    // Changes the shipped settings in place. If it throws, they are not returned half changed.
    Settings::Overlay(settings, *options.settings);
  } catch (const std::system_error& error) {
    throw std::invalid_argument(fmt::format("--settings: cannot read {}: {}",
                                            options.settings->string(), error.code().message()));
  } catch (const std::exception& error) {
    // Takes what is not a system error, such as content that cannot be used. It must come second,
    // since `std::system_error` is a `std::exception` too.
    throw std::invalid_argument(fmt::format("--settings: {}", error.what()));
  }
  return settings;
}

}  // namespace Veldra
