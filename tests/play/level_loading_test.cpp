/*
 * Checks what the player meets when a level's picture comes late, is missing or is damaged, and
 * which pictures are fetched ahead. A stopped local server keeps a picture waiting, or files in a
 * private copy of the assets or in the unpacked content are spoiled, and the outcome is read from
 * the screen, the error log and the saved progress. Spoiling has to come before the launch that is
 * to notice it, and unpacked content is there to spoil only once an earlier launch has fetched it.
 */
#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/bundles/content_service.h"
#include "content/levels/picture.h"
#include "engine/codec/digest.h"
#include "engine/files/files.h"
#include "engine/files/zip_archive.h"
#include "engine/graphics/image_codec.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "play/level_fixture.h"
#include "support/hostile_images.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/png_bytes.h"
#include "support/zip_bytes.h"
#include "support/zip_writer.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// No picture is fetched until the server can be reached, so a stopped one holds a level up.
class SlowPictureTest : public LevelFixture {
 protected:
  // The server is given its file first and then stopped, so the settings hold its address before
  // Begin although nothing answers there. Each test of this class therefore starts with consent
  // given and the picture still outstanding.
  SlowPictureTest() {
    _server.Serve("/ping.txt", "ok");
    _server.Stop();
    settings.serverUrl = _server.Url();
    Begin();
    AwaitSight("consent_accept");
    Click("consent_accept");
  }

  LoopbackServer _server;
};

TEST_F(SlowPictureTest, ConsentGivenMeanwhileStartsTheLevelWhenItComes) {
  EXPECT_TRUE(Sees("Loading"));
  EXPECT_FALSE(ClockRuns());

  _server.Start();
  AwaitLevel();

  EXPECT_FALSE(Sees("Loading"));
  EXPECT_TRUE(ClockRuns());
  EXPECT_GT(SecondsLeft(), 119);
  EXPECT_TRUE(Sees("tutorial.find"));
}

TEST_F(SlowPictureTest, ALevelLeftMeanwhileDoesNotStartBehindTheMenu) {
  Click("loading_back");
  EXPECT_TRUE(Sees("play"));

  _server.Start();
  auto& level = Veldra::CurrentPack().CurrentLevel(Veldra::CurrentUser());
  // Repeated imports of the same level, each awaited until it settles, give the load the player
  // walked away from ample time to arrive before the checks.
  for (int choice = 0; choice < 30; ++choice) {
    const auto picture = Level::ImportLevel(level);
    ASSERT_TRUE(RunUntil([&] { return !picture.IsPending(); }));
  }
  Run(SETTLE);

  EXPECT_FALSE(Sees("TopPicture"));
  EXPECT_FALSE(ClockRuns());
  EXPECT_FALSE(Ran(Rules().StartLevel()));
  EXPECT_FALSE(Ran(Rules().FailLevel()));
  StartLevel();
  EXPECT_TRUE(ClockRuns());
}

/// A copy of the shipped assets, for a test to spoil.
struct OwnAssets {
  OwnAssets() { fs::copy(Engine::DefaultAssetsPath(), folder.Path(), fs::copy_options::recursive); }
  TempFolder folder;
};

// The base order matters: OwnAssets comes first, so its folder exists and is filled when
// LevelFixture is handed the path, and it is destroyed only after the game is gone. With the bases
// swapped, the path would be read from a folder not yet constructed.
class BadPictureTest : protected OwnAssets, public LevelFixture {
 protected:
  BadPictureTest() : LevelFixture(folder.Path()) {}

  LogCapture _log;
};

TEST_F(BadPictureTest, OneThatIsMissingOffersAWayBackAndAnotherTry) {
  const fs::path bundle = folder.Path() / "Content/garden.zip";
  const fs::path aside = folder.Path() / "aside";
  fs::rename(bundle, aside);
  Begin();
  AwaitSight("consent_accept");
  Click("consent_accept");

  AwaitSight("LoadFailed");
  Click("load_back");
  Click("play");
  AwaitSight("LoadFailed");
  EXPECT_FALSE(ClockRuns());

  fs::rename(aside, bundle);
  StartLevel("load_retry");
  EXPECT_FALSE(Sees("LoadFailed"));
  EXPECT_TRUE(Reads("LEVEL 1"));
  EXPECT_FALSE(Ran(Rules().FailLevel()));
  FinishLevel();
}

TEST_F(BadPictureTest, OneWhoseArchiveIsMoreThanItSaysIsRefusedAndNeverUnpacked) {
  const fs::path bundle = folder.Path() / "Content/garden.zip";
  const fs::path levels = folder.Path() / "Config/levels.xml";
  // The level list names a bundle by its checksum as eight hex digits. Padding matters, since the
  // text is searched for below: 0x1a2b has to become 00001a2b.
  const std::string shippedHash = fmt::format("{:08x}", Engine::Crc32(Engine::ReadFile(bundle)));
  const auto shipped = Engine::ZipArchive::Open(bundle);
  std::vector<ZipItem> items;
  ZipBytes shared;
  for (const auto& entry : shipped.Entries()) {
    items.push_back({entry.name, shipped.Read(entry.name)});
    shared.Add(Stored(entry.name, items.back().bytes));
  }
  items.push_back({".bundle.new/x", "x"});
  // The first file again, under another name, from the same bytes at the archive's beginning.
  auto copy = Stored(items.front().name, items.front().bytes).header;
  copy.rawName = "copy.png";
  shared.Central(copy, 0);

  const std::pair<std::string, std::string> archives[] = {{MakeZip(items), "kept for other use"},
                                                          {shared.Finish(), "another name"}};
  // Follows the checksum that levels.xml holds at the moment. The second round must look for the
  // first archive's, because the shipped one is gone by then and replace would throw on a failed
  // find.
  std::string hash = shippedHash;
  for (const auto& [archive, reason] : archives) {
    const std::string newHash = fmt::format("{:08x}", Engine::Crc32(archive));
    Engine::WriteFile(bundle, archive);
    std::string xml = Engine::ReadFile(levels);
    // With the matching checksum in the list, the archive is refused for its contents and not for
    // being a different file.
    xml.replace(xml.find(hash), hash.size(), newHash);
    Engine::WriteFile(levels, xml);
    hash = newHash;

    SCOPED_TRACE(reason);
    // The first launch goes on into the first level, and the next one waits in the menu.
    Begin();
    ASSERT_TRUE(RunUntil([] { return Sees("consent_accept") || Sees("play"); }));
    Click(Sees("consent_accept") ? "consent_accept" : "play");
    AwaitSight("LoadFailed");

    EXPECT_FALSE(ClockRuns()) << reason;
    EXPECT_FALSE(fs::exists(DataPath() / "content/streaming" / hash.substr(0, 2) / hash)) << reason;
    EXPECT_THAT(_log.Errors(), testing::Contains(testing::HasSubstr(reason)));
  }
}

TEST_F(BadPictureTest, OneWithoutDifferencesIsNeitherPlayedNorWon) {
  LaunchIntoTutorial();
  Relaunch();
  for (const auto& file : fs::recursive_directory_iterator(DataPath() / "content")) {
    if (file.path().extension() != ".json") continue;
    // An empty list leaves nothing to find, so a level that accepted it could count as won at
    // once.
    Engine::WriteFile(file, R"({"bg": {"path": "background.png"}, "differences": []})");
  }

  Launch();
  Click("play");
  AwaitSight("LoadFailed");
  PressBack();

  EXPECT_TRUE(Sees("play"));
  EXPECT_EQ(LevelsPassed(), 0);
  EXPECT_THAT(_log.Errors(), testing::Contains(testing::HasSubstr("no differences")));
}

TEST_F(BadPictureTest, OneThatEndsBeforeItsDataIsRefusedAndOffersAWayBack) {
  LaunchIntoTutorial();
  Relaunch();
  for (const auto& file : fs::recursive_directory_iterator(DataPath() / "content")) {
    if (file.path().filename() == "background.png") Engine::WriteFile(file, PngEndingInAChunk());
  }

  Launch();
  Click("play");
  AwaitSight("LoadFailed");
  PressBack();

  EXPECT_TRUE(Sees("play"));
  EXPECT_THAT(_log.Errors(), testing::Contains(testing::HasSubstr("it is cut short")));
}

TEST_F(BadPictureTest, CoversThatCostTooMuchOrAreCutShortShowAsBlankFrames) {
  LaunchIntoTutorial();
  Engine::WriteFile(folder.Path() / "ui/cover_garden.png",
                    ProgressiveJpeg(Engine::MAX_IMAGE_SIDE, 1000));
  Engine::WriteFile(folder.Path() / "ui/cover_harbour.png", PngEndingInAChunk());

  Launch();
  ASSERT_TRUE(RunUntil([&] { return _log.Errors().size() == 2; })) << "Both covers were shown";
  EXPECT_THAT(_log.Errors(),
              testing::UnorderedElementsAre(
                  HasSubstr("ui/cover_garden: The image is too large: more than 100 scans."),
                  HasSubstr("ui/cover_harbour: The image is damaged: it is cut short.")));
  int covers = 0;
  // Returning false keeps the search going through the whole scene, and the count afterwards
  // proves that the sprite check ran at all.
  Engine::Scenes::Instance().World().FindIf([&](const Engine::SceneObject& object) {
    if (object.Name() == "Picture" && object.Parent()->Name() == "Snapshot") {
      ++covers;
      EXPECT_FALSE(object.Require<Engine::Image>().GetSprite());
    }
    return false;
  });
  EXPECT_EQ(covers, 2);
  EXPECT_TRUE(Sees("play"));
}

using PreloadingTest = LevelFixture;

TEST_F(PreloadingTest, FetchesTheNextFiveLevelsAndWrapsAroundThePack) {
  LaunchIntoTutorial();
  const int count = Veldra::LevelCount(Veldra::CurrentPack());
  // With ten levels the value is 28: two full rounds and eight levels of the third, so level 9 is
  // next. Offset 1 is then level 10, offsets 2 to 5 wrap to levels 1 to 4, and level 5 at offset 6
  // must stay unfetched.
  Veldra::CurrentPack().Current().SetValue(Veldra::CurrentUser(), 3 * count - 2);
  Veldra::InvokeAction(Rules().SetUserNotNew(), "set_user_not_new");
  Relaunch();
  // Bundles from the earlier launch would pass for freshly fetched ones, so they go, while the
  // saved progress stays.
  fs::remove_all(DataPath() / "content");

  Launch();
  StartLevel();
  EXPECT_TRUE(Reads("LEVEL " + std::to_string(count - 1)));

  const auto ready = [](int offset) {
    const auto& user = Veldra::CurrentUser();
    const auto& picture = Veldra::CurrentPack().CurrentLevel(user, offset).ChoosePicture(user);
    const auto& content = Veldra::RequireService<Veldra::Service::ContentService>();
    return content.IsBundleReady(*picture.PictureDataJson()->Bundle());
  };
  for (int offset = 1; offset <= 5; ++offset) ASSERT_TRUE(RunUntil([&] { return ready(offset); }));
  EXPECT_FALSE(RunUntil([&] { return ready(6); }, /*patience=*/0.5));
}

}  // namespace
}  // namespace Testing
