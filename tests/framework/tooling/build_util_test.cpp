/*
 * Runs the build steps on a small project tree in a temporary folder and looks at the files they
 * leave. The steps are given the Data folder and find Config and configs two levels above it, so
 * the fixture lays both out under the root. A shell script takes the generator's place, which lets
 * a test record its call or choose how it ends.
 */
#include "framework/tooling/build_util.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/files/files.h"
#include "support/temp_folder.h"

namespace Game::Core::Util {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ThrowsMessage;

class BuildStepsTest : public testing::Test {
 protected:
  void Write(const fs::path& file, const std::string& text = "") {
    // An absolute path replaces the root when joined to it, so callers may also pass paths under
    // _streamed.
    Engine::WriteFile(_root / file, text);
  }

  void WriteLauncher(const std::string& script) {
    Write("Config/CodeGenerator/launcher", "#!/bin/sh\n" + script + "\n");
    permissions(_root / "Config/CodeGenerator/launcher", fs::perms::owner_all);
  }

  void WriteStreamingSettings(const std::string& text) {
    Write("configs/AssetBundles/streaming_settings.xml", text);
  }

  std::set<std::string> StreamedFiles() const {
    // A set, because directories are walked in no fixed order. Empty folders go unnoticed, and a
    // missing _streamed throws.
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(_streamed)) {
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(_streamed));
    }
    return files;
  }

  Testing::TempFolder _root;
  // The space in the folder's name checks that the steps cope with one in a path.
  const fs::path _data = _root / "my project/Data";
  const fs::path _streamed = _data / "StreamingAssets";
};

TEST_F(BuildStepsTest, RunTheGeneratorInItsFolder) {
  // The relative name puts the file in the script's working folder, so finding it beside the
  // launcher also proves where the generator ran.
  WriteLauncher("echo \"$@\" > arguments");

  BuildUtil::ProcessMacros(_data);

  EXPECT_EQ(Engine::ReadFile(_root / "Config/CodeGenerator/arguments"),
            "macro-process ../Macros/ ../Data/src/ ../Data/generated/\n");
}

TEST_F(BuildStepsTest, FailIfTheGeneratorIsMissingFailsOrIsKilled) {
  EXPECT_THROW(BuildUtil::ProcessMacros(_data), std::system_error);
  // A script killed by a signal returns no exit code of its own, yet must fail just like one that
  // exits with 3.
  for (const char* script : {"exit 3", "kill -KILL $$"}) {
    WriteLauncher(script);
    EXPECT_THAT([&] { BuildUtil::ProcessMacros(_data); },
                ThrowsMessage<std::runtime_error>("Run build command error"));
  }
}

TEST_F(BuildStepsTest, ReplaceTheStreamedConfigurationAndCleanItAway) {
  for (const char* file : {"Data/generated/deep/a.xml", "Data/src/b.xml", "Localization/en.csv"}) {
    Write(fs::path("Config") / file);
  }
  Write("Config/settings.xml", "new");
  // Leftovers of an earlier copy: the stale files must vanish, and the empty settings.xml must be
  // overwritten.
  for (const char* file : {"Data/generated/stale.xml", "Localization/stale.csv", "settings.xml"}) {
    Write(_streamed / "Config" / file);
  }

  AssetsUtil::CopyConfigsToStreamingAssets(_data);
  AssetsUtil::CopyLocalesToStreamingAssets(_data);
  EXPECT_THAT(StreamedFiles(), ElementsAre("Config/Data/generated/deep/a.xml",
                                           "Config/Localization/en.csv", "Config/settings.xml"));
  EXPECT_EQ(Engine::ReadFile(_streamed / "Config/settings.xml"), "new");

  AssetsUtil::CleanConfigsAssetsStreamFolder(_data);
  // The second call finds the folder already cleaned and must not fail. The locales stay through
  // both.
  AssetsUtil::CleanConfigsAssetsStreamFolder(_data);
  EXPECT_THAT(StreamedFiles(), ElementsAre("Config/Localization/en.csv"));
}

TEST_F(BuildStepsTest, CopyOnlyTheBundlesThatAreMarkedAsStreamed) {
  // menus/ui.sd fits both entries, so its copy shows that the streaming list wins, while maps.sd
  // fits only the second. A manifest goes with its bundle.
  WriteStreamingSettings(R"(<settings>
      <streaming_files><file>ui.sd</file></streaming_files>
      <not_streaming_files><file>.sd</file></not_streaming_files></settings>)");
  for (const char* file : {"menus/ui.sd", "menus/ui.sd.manifest", "maps.sd", "maps.sd.manifest"}) {
    Write(fs::path("configs/AssetBundles/Android") / file);
  }
  Write(_streamed / "AssetBundles/Editor/stale");

  AssetsUtil::CopyBundlesToStreamingAssets(_data, "Android");

  EXPECT_THAT(StreamedFiles(), ElementsAre("AssetBundles/Android/menus/ui.sd",
                                           "AssetBundles/Android/menus/ui.sd.manifest"));
}

TEST_F(BuildStepsTest, SayWhatTheStreamingSettingsLack) {
  Write("configs/AssetBundles/Android/ui");
  // Each text gets one check further than the one before. The last has both lists but names the
  // bundle in neither, and its pattern leaves room for the temporary folder's path.
  for (const auto& [settings, message] :
       {std::pair{"", "Invalid streaming settings file!"},
        {"<s/>", "streaming_files node not exist in streaming settings!"},
        {"<s><streaming_files/></s>", "not_streaming_files node not exist in streaming settings!"},
        {"<s><streaming_files/><not_streaming_files/></s>",
         "File .*/Android/ui not exist in streaming settings!"}}) {
    WriteStreamingSettings(settings);
    EXPECT_THAT([&] { AssetsUtil::CopyBundlesToStreamingAssets(_data, "Android"); },
                ThrowsMessage<std::runtime_error>(testing::MatchesRegex(message)));
  }
}

}  // namespace
}  // namespace Game::Core::Util
