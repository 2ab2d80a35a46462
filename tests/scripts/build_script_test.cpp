// scripts/build, run on a small project of its own. A folder beside it stands for an installed
// package, and a dpkg-query of the test's own reports the package installed while that folder is
// there, so that packages come and go without touching the machine's.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/files/files.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* PRESETS = R"({
  "version": 6,
  "configurePresets": [
    {"name": "scratch", "generator": "Ninja", "binaryDir": "${sourceDir}/build/${presetName}"}
  ]
})";

/// Copies what it finds, as `FOUND`, to `used`; with nothing found, `used` is empty. It globs a
/// folder as the game's build does, so ninja checks that folder on every run.
constexpr const char* PROJECT = R"(cmake_minimum_required(VERSION 3.25)
project(Scratch NONE)
file(GLOB listed CONFIGURE_DEPENDS ${{CMAKE_SOURCE_DIR}}/*.txt)
list(APPEND CMAKE_PREFIX_PATH ${{CMAKE_SOURCE_DIR}}/../package)
{}
if(FOUND)
  add_custom_command(OUTPUT used COMMAND ${{CMAKE_COMMAND}} -E copy ${{FOUND}} used DEPENDS ${{FOUND}})
else()
  add_custom_command(OUTPUT used COMMAND ${{CMAKE_COMMAND}} -E rm -f used
                     COMMAND ${{CMAKE_COMMAND}} -E touch used)
endif()
add_custom_target(everything ALL DEPENDS used)
)";

/// A way in which CMake finds part of a package, and the package's files, of which the first is
/// the one found.
struct Find {
  std::string lines;
  std::vector<std::pair<std::string, std::string>> files;
};

class BuildScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(_root / "project/scripts");
    fs::copy_file(VELDRA_SOURCE "/scripts/build", _root / "project/scripts/build");
    Engine::WriteFile(_root / "project/packages.txt", "[play]\nscratch\n");
    Engine::WriteFile(_root / "project/CMakePresets.json", PRESETS);
    Engine::WriteFile(
        _root / "tools/dpkg-query",
        fmt::format("#!/bin/sh\n[ -d '{}' ] && echo 'installed scratch 1.0'\nexit 0\n",
                    Package().string()));
    fs::permissions(_root / "tools/dpkg-query", fs::perms::owner_all);
  }

  fs::path Package() const { return _root / "package"; }

  void WriteProject(const std::string& lines) {
    Engine::WriteFile(_root / "project/CMakeLists.txt", fmt::format(PROJECT, lines));
  }

  void Install(const Find& find) {
    for (const auto& [name, text] : find.files) {
      Engine::WriteFile(Package() / name, text);
      fs::permissions(Package() / name, fs::perms::owner_all);
    }
  }

  /// Runs scripts/build and gives its exit status; what it printed is in `_output`.
  int Build() {
    const char* const path = std::getenv("PATH");
    Process build(_root / "project/scripts/build", {"scratch"},
                  {"PATH=" + (_root / "tools").string() + ":" + (path ? path : "/usr/bin:/bin")});
    const int status = build.AwaitExit();
    _output = build.Output();
    return status;
  }

  std::string Used() const { return Engine::ReadFile(_root / "project/build/scratch/used"); }

  TempFolder _root;
  std::string _output;
};

const Find LIBRARY{"find_library(FOUND scratch)", {{"lib/libscratch.so", "library"}}};

TEST_F(BuildScriptTest, FindsAgainWhatAPackageBroughtWhenItIsRemovedOrInstalled) {
  const std::map<std::string, Find> finds{
      {"find_path",
       {"find_path(INCLUDE scratch.h)\nif(INCLUDE)\n  set(FOUND ${INCLUDE}/scratch.h)\nendif()",
        {{"include/scratch.h", "header"}}}},
      {"find_library", LIBRARY},
      {"find_file",
       {"find_file(FOUND scratch.ttf PATH_SUFFIXES share/fonts)",
        {{"share/fonts/scratch.ttf", "font"}}}},
      {"find_program", {"find_program(FOUND scratch-tool)", {{"bin/scratch-tool", "#!/bin/sh\n"}}}},
      {"find_package",
       {"find_package(Scratch CONFIG QUIET)",
        {{"lib/cmake/Scratch/ScratchConfig.cmake", "set(FOUND ${CMAKE_CURRENT_LIST_FILE})\n"}}}},
      {"pkg_check_modules",
       {"find_package(PkgConfig REQUIRED)\n"
        "pkg_check_modules(Scratch QUIET IMPORTED_TARGET scratch)\n"
        "set(FOUND ${Scratch_LINK_LIBRARIES})",
        {{"lib/libscratch.so", "library"},
         {"lib/pkgconfig/scratch.pc",
          fmt::format("Name: scratch\nDescription: a library\nVersion: 1.0\nLibs: -L{} -lscratch\n",
                      (Package() / "lib").string())}}}}};

  for (const auto& [kind, find] : finds) {
    SCOPED_TRACE(kind);
    fs::remove_all(_root / "project/build");
    WriteProject(find.lines);
    Install(find);
    ASSERT_EQ(Build(), 0) << _output;
    ASSERT_EQ(Used(), find.files.front().second);

    fs::remove_all(Package());
    EXPECT_EQ(Build(), 0) << _output;
    EXPECT_THAT(Used(), IsEmpty());

    Install(find);
    EXPECT_EQ(Build(), 0) << _output;
    EXPECT_EQ(Used(), find.files.front().second);
    fs::remove_all(Package());
  }
}

TEST_F(BuildScriptTest, ConfiguresAgainWhenAFileItFoundIsGoneThoughNoPackageChanged) {
  WriteProject(LIBRARY.lines);
  Install(LIBRARY);
  ASSERT_EQ(Build(), 0) << _output;

  // Put there by hand, or by a package that packages.txt does not name.
  fs::remove(Package() / "lib/libscratch.so");

  EXPECT_EQ(Build(), 0) << _output;
  EXPECT_THAT(_output, HasSubstr("A file that the build had found is gone"));
  EXPECT_THAT(Used(), IsEmpty());
}

TEST_F(BuildScriptTest, ShowsItsStepsAndSaysNothingWhenThereIsNothingToDo) {
  WriteProject(LIBRARY.lines);
  Install(LIBRARY);

  ASSERT_EQ(Build(), 0) << _output;
  EXPECT_THAT(_output, HasSubstr("] Generating used\n"));
  EXPECT_THAT(_output, Not(HasSubstr("globbed")));

  ASSERT_EQ(Build(), 0) << _output;
  EXPECT_THAT(_output, IsEmpty());
}

TEST_F(BuildScriptTest, SaysWhatToDoWhenItCannotBeConfiguredAndTriesAgainNextTime) {
  WriteProject("find_library(FOUND scratch REQUIRED)");

  EXPECT_EQ(Build(), 1);
  EXPECT_THAT(_output, HasSubstr("Configuring build/scratch failed, for what CMake says above: "
                                 "install what it names, then run it again."));

  Install(LIBRARY);
  EXPECT_EQ(Build(), 0) << _output;
  EXPECT_EQ(Used(), "library");
}

}  // namespace
}  // namespace Testing
