/*
 * Runs the baker from the command line: Run picks a command by its name and number of arguments,
 * and the command's bool becomes the exit code. The commands chain the other modules, from reading
 * the source to writing the results. Exceptions thrown by a command end in Run, which prints them
 * after the source's name; a level's faults are printed by ReportFaults.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <span>

#include "baker/bundle.h"
#include "baker/catalogue.h"
#include "baker/files.h"
#include "baker/level.h"

namespace Baker {
namespace {

/// What follows the command's name. The first is always the source file.
using Arguments = std::span<const std::string>;

// The result is true when there are no faults, and the callers use it as their own success.
bool ReportFaults(const std::string& source, const Level& level) {
  for (const std::string& fault : level.faults) {
    fmt::print(stderr, "{}: {}\n", source, fault);
  }
  return level.faults.empty();
}

bool RunPreview(Arguments arguments) {
  const std::filesystem::path source = arguments[0];
  Scene scene(ReadFile(source));
  const Level level = CutLevel(scene);
  // Pictures are written before the faults are reported, so a faulty level can still be looked at,
  // though the command then fails. A source farm.svg and a folder out give out/farm_a.png.
  for (const auto& [picture, patches] : level.pictures) {
    const std::string path =
        fmt::format("{}/{}_{}.png", arguments[1], source.stem().string(), picture);
    WriteFile(path, Preview(level.background, patches).ToPng());
    fmt::print("{}: {} differences\n", path, patches.size());
  }
  return ReportFaults(source, level);
}

bool RunBundle(Arguments arguments) {
  Scene scene(ReadFile(arguments[0]));
  const Level level = CutLevel(scene);
  // Returning here leaves any earlier bundle at that path untouched.
  if (!ReportFaults(arguments[0], level)) return false;
  WriteBundle(level, arguments[1]);
  return true;
}

bool RunRender(Arguments arguments) {
  Scene scene(ReadFile(arguments[0]));
  // A width that is not a number makes std::stoi throw, which Run reports like any other error.
  WriteFile(arguments[2], scene.Background().Render(std::stoi(arguments[1]), TRANSPARENT).ToPng());
  return true;
}

bool RunCatalogue(Arguments arguments) {
  WriteFile(arguments[2], LevelGameData(ParseCatalogue(ReadFile(arguments[0])), arguments[1]));
  return true;
}

// Run calls a command only with exactly `argumentCount` arguments, which is why the functions
// above index them unchecked.
struct Command {
  std::string_view name;
  std::size_t argumentCount;
  bool (*run)(Arguments);
  std::string_view usage;
};

constexpr std::array<Command, 4> COMMANDS = {{
    {"preview", 2, RunPreview, "SCENE.svg FOLDER: check a scene and draw its picture pairs"},
    {"bundle", 2, RunBundle, "SCENE.svg BUNDLE.zip: check a scene and pack it for the game"},
    {"render", 3, RunRender, "DRAWING.svg WIDTH IMAGE.png: draw any SVG, emoji included"},
    {"catalogue", 3, RunCatalogue, "CATALOGUE.txt CONTENT_FOLDER LEVELS.xml: declare the levels"},
}};

bool Run(const std::vector<std::string>& words) {
  const auto* command = std::ranges::find_if(COMMANDS, [&](const Command& each) {
    // The count is compared first, so front() is not reached when there are no words.
    return words.size() == each.argumentCount + 1 && words.front() == each.name;
  });
  if (command == COMMANDS.end()) {
    for (const Command& each : COMMANDS) {
      fmt::print(stderr, "baker {} {}\n", each.name, each.usage);
    }
    return false;
  }
  const Arguments arguments = Arguments(words).subspan(1);
  try {
    return command->run(arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", arguments[0], error.what());
    return false;
  }
}

}  // namespace
}  // namespace Baker

int main(int argc, char** argv) {
  // The program's own name is skipped, so the first word is the command.
  return Baker::Run({std::next(argv), std::next(argv, argc)}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
