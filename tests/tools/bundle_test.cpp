/*
 * Tests the bundles that WriteBundle makes of a level, and the game data that LevelGameData
 * derives from a catalogue and a folder of bundles. Where bundles are needed, short scenes are cut
 * into levels and written to a temporary folder, under the names that the catalogue uses. The
 * results are read back through Unpack, for the files in a zip, and Select, for values in the XML.
 */
#include "baker/bundle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include "baker/catalogue.h"
#include "support/temp_folder.h"
#include "tools/scene_text.h"

namespace Baker {
namespace {

using Testing::Cut;
using testing::ElementsAre;

// The dot is added in both pictures and the dog is removed in `a` alone, so `a` gets two patches
// and `b` one.
constexpr const char* TWO_PICTURES = R"(<use href="#dot" x="100" y="200" data-a="add" data-b="add"/>
    <image href="emoji:🐶" x="400" y="300" width="68" height="64" data-a="remove"/>)";
constexpr const char* ONE_PICTURE = R"(<use href="#dot" x="100" y="200" data-a="remove"/>)";

// The map sorts the names, so a test can list them whatever their order in the archive. libzip
// also checks the archive's consistency on opening it.
std::map<std::string, std::string> Unpack(const std::filesystem::path& path) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), &zip_discard);
  std::map<std::string, std::string> files;
  zip_stat_t entry;
  for (zip_uint64_t i = 0; zip_stat_index(archive.get(), i, 0, &entry) == 0; ++i) {
    // Zip dates begin in 1980 and carry no time zone, so the limit lies a year later to leave room
    // for the local one.
    constexpr time_t YEAR_1981 = 347'155'200;
    EXPECT_LT(entry.mtime, YEAR_1981) << "a bundle must not depend on when it was made";
    std::string& bytes = files[entry.name];
    bytes.resize(entry.size);
    zip_file_t* file = zip_fopen_index(archive.get(), i, 0);
    zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
  }
  return files;
}

// An XPath result is either an attribute, which gives its value, or an element, which gives its
// text.
std::vector<std::string> Select(const pugi::xml_document& document, const char* query) {
  std::vector<std::string> values;
  for (const pugi::xpath_node& found : document.select_nodes(query)) {
    values.emplace_back(found.attribute().empty() ? found.node().child_value()
                                                  : found.attribute().value());
  }
  return values;
}

TEST(BundleTest, HoldsTheBackgroundOnceAndADocumentForEachPicture) {
  const Testing::TempFolder folder;
  const Level level = Cut(TWO_PICTURES);
  WriteBundle(level, folder / "park.zip");

  auto files = Unpack(folder / "park.zip");
  EXPECT_THAT(files, ElementsAre(testing::Key("a.json"), testing::Key("a_1.png"),
                                 testing::Key("a_2.png"), testing::Key("b.json"),
                                 testing::Key("b_1.png"), testing::Key("background.png")));
  // The dot is 50 wide, less than the least tap area of 96, so its patch is a square of 96 around
  // its centre: 100 - 48 = 52 and 200 - 48 = 152.
  EXPECT_EQ(files["b.json"], R"({"bg":{"path":"background.png"},)"
                             R"("differences":[{"path":"b_1.png","index":1,"x":52,"y":152}]})");
  // File names count from 1 and the patches from 0. EXPECT_TRUE keeps the picture's bytes out of a
  // failure message.
  EXPECT_TRUE(files["a_2.png"] == level.pictures.at('a')[1].image.ToPng());
}

TEST(BundleTest, ItsHashChangesOnlyWithTheScene) {
  const Testing::TempFolder folder;
  const auto bake = [&](const char* scene) {
    WriteBundle(Cut(scene), folder / "park.zip");
    return SummariseBundle(folder / "park.zip").hash;
  };

  const std::string first = bake(TWO_PICTURES);
  EXPECT_NE(bake(ONE_PICTURE), first);
  // Each bake writes over the same file, so this also shows that the scene baked in between leaves
  // no trace in the hash.
  EXPECT_EQ(bake(TWO_PICTURES), first);
}

TEST(CatalogueTest, DeclaresEachPacksLevelsInOrderWithTheirPictures) {
  const Testing::TempFolder folder;
  WriteBundle(Cut(TWO_PICTURES), folder / "park.zip");
  WriteBundle(Cut(ONE_PICTURE), folder / "attic.zip");
  WriteBundle(Cut(ONE_PICTURE), folder / "moon.zip");

  // The remark, the space after "park" and the blank line must not end up in the names.
  const auto packs = ParseCatalogue("# In order\n[main]\npark \n\nattic\n[space]\nmoon");
  pugi::xml_document data;
  ASSERT_TRUE(data.load_string(LevelGameData(packs, folder.Path()).c_str()));

  // The catalogue's order counts: sorted by name, attic would come first.
  EXPECT_THAT(Select(data, "//*[@id='main_levels']/items/*"),
              ElementsAre("level_park", "level_attic"));
  EXPECT_THAT(Select(data, "//*[@id='space_levels']/items/*"), ElementsAre("level_moon"));
  EXPECT_THAT(Select(data, "//*[@id='level_park']//@value"),
              ElementsAre("picture_park_a", "picture_park_b"));
  EXPECT_THAT(Select(data, "//*[@id='level_moon']//@value"), ElementsAre("picture_moon_a"));
  EXPECT_THAT(Select(data, "//*[@id='picture_park_b']//content_file/@*"),
              ElementsAre("bundle_park", "b.json"));
  EXPECT_THAT(Select(data, "//*[@id='bundle_park']/@hash"),
              ElementsAre(SummariseBundle(folder / "park.zip").hash));
}

TEST(CatalogueTest, RefusesAMisplacedRepeatedOrMissingScene) {
  const Testing::TempFolder empty;
  // There is no prak.zip in the folder. The next catalogue names a scene before any pack, and the
  // last lists one scene in two packs.
  EXPECT_THROW(LevelGameData(ParseCatalogue("[main]\nprak"), empty.Path()), std::runtime_error);
  EXPECT_THROW(ParseCatalogue("park\n[main]"), std::runtime_error);
  EXPECT_THROW(ParseCatalogue("[main]\npark\n[space]\npark"), std::runtime_error);
}

}  // namespace
}  // namespace Baker
