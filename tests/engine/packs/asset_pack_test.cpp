/*
 * Zips small files in memory and reads them back as packs, so that no files on disk are needed.
 * One test expects reading itself to throw for a faulty file. The other wraps the objects that
 * were read in a pack and steps the app until its requests are answered.
 */
#include "engine/packs/asset_pack.h"

#include <gmock/gmock.h>

#include "engine/packs/pack_reader.h"
#include "support/test_app.h"
#include "support/zip_writer.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

PackedObjects Read(const std::vector<Testing::ZipItem>& items) {
  return ReadPack(ZipArchive::FromBytes(Testing::MakeZip(items)));
}

// Stays well-formed at any depth, so only the depth can be at fault: 2 gives {"name": "a",
// "children": [{"name": "a", "children": []}]}.
std::string NestedTemplate(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name": "a", "children": [)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

TEST(AssetPackTest, AFaultyFileFailsThePackAndIsNamed) {
  // The file with a null character is valid up to it, so it fails only if the bytes behind the
  // null are looked at too.
  const std::vector<Testing::ZipItem> faulty{
      {"rubbish.png", "not a picture"},
      {"cut_off.atlas", R"({"sprites": [)"},
      {"no_sprites.glyphs", "{}"},
      {"cut_by_a_null.glyphs", std::string(R"({"sprites": []})") + '\0' + "{"},
      {"short_size.template", R"({"size": [1]})"},
      {"bottomless.template", NestedTemplate(100'000)},
  };
  for (const auto& file : faulty) {
    // A sound file goes first, so the message has to name the faulty file and not merely the first
    // one.
    const std::vector<Testing::ZipItem> items{{"sound.template", "{}"}, file};
    EXPECT_THAT([&] { Read(items); }, ThrowsMessage<std::runtime_error>(HasSubstr(file.name)));
  }
}

TEST(AssetPackTest, RequestsAreAnsweredLaterAndByPriority) {
  Testing::TestApp app;
  const AssetPack pack("hud", Read({{"parts/Purse.template", "{}"}, {"notes.txt", "no object"}}));
  std::vector<std::string> answers;
  const auto request = [&](const std::string& name, int priority) {
    const auto pending = pack.Request(typeid(PackedObject), name);
    pending->priority = priority;
    pending->Completed.Add([&](const PackRequest& done) {
      answers.push_back(done.Object() ? done.Object()->Name() : "none");
    });
    return pending;
  };

  // Asked for first but at the lower priority, so it is answered last. A text file makes no
  // object, yet its request still completes, with a null one.
  request("notes", 0);
  EXPECT_EQ(request("Purse", 1)->Object(), nullptr);
  app.Step(2);

  EXPECT_THAT(answers, ElementsAre("Purse", "none"));
}

}  // namespace
}  // namespace Engine
