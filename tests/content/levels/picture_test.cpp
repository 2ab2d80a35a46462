/*
 * Follows a picture from a zip archive on a test server to sprites in memory, with the failures on
 * the way and the limits of the cache. A test publishes or declares a bundle, declares a picture
 * that points into it, and loads it through a helper that runs the app until the promise settles.
 * Pictures come back as shared pointers, and whether a test keeps one decides what the cache may
 * release. Counting downloads tells a picture that was read again from one that was fetched again.
 */
#include "content/levels/picture.h"

#include "content/content_fixture.h"
#include "content/levels/levels.h"
#include "content/levels/picture_cache.h"
#include "data/user/base_user.h"
#include "engine/files/files.h"
#include "engine/graphics/sprite.h"
#include "support/png_bytes.h"

namespace Game::Data::Pictures {
namespace {

using Engine::Vec2;
using Testing::Find;
using testing::HasSubstr;
using Testing::LoadGameData;

constexpr Engine::Pixel RED{255, 0, 0, 255};

// The differences are numbered 2 and then 1, and the second has no position, so that order and
// defaults can be checked. The bundle "other" is named twice, though the images lie in the same
// archive as this document.
constexpr std::string_view TWO_DIFFERENCES = R"({
  "bundle": "other", "bg": {"path": "bg.png", "bundle": "other"},
  "differences": [{"path": "wide.png", "index": 2, "x": 10, "y": 20},
                  {"path": "dot.png", "index": 1}]
})";

std::string MakePng(int width, int height) {
  return Testing::PngOf(Engine::Bitmap(width, height, RED));
}

// Every archive carries the same images, so a test varies only the document. The image huge.png is
// one pixel wider than the limit.
std::string MakeArchive(std::string_view json) {
  return Testing::MakeZip({{"picture.json", std::string(json)},
                           {"bg.png", MakePng(60, 40)},
                           {"wide.png", MakePng(8, 2)},
                           {"dot.png", MakePng(1, 1)},
                           {"huge.png", MakePng(Engine::MAX_IMAGE_SIDE + 1, 1)}});
}

class PictureTest : public Testing::ContentTest {
 protected:
  // Makes the name "other" known without publishing an archive for it, so a load that tried to
  // fetch it would find nothing.
  PictureTest() { Declare("other", "other.zip", "00000000"); }

  static Picture& DeclarePicture(const std::string& id, const std::string& bundle) {
    LoadGameData(fmt::format(R"(<picture id="{}"><picture_data_json>
        <content_file bundle="{}" path="picture.json"/></picture_data_json></picture>)",
                             id, bundle));
    return Find<Picture>(id);
  }

  // A rejection is thrown again as the original exception, which lets the tests use the usual
  // checks for exceptions on an asynchronous load.
  Picture::DataPointer Load(Picture& picture) {
    const auto promise = picture.GetData();
    EXPECT_TRUE(app.RunUntil([&] { return !promise.IsPending(); }));
    if (promise.IsRejected()) std::rethrow_exception(promise.Error());
    return promise.Result();
  }

  const std::string archive = MakeArchive(TWO_DIFFERENCES);
};

TEST_F(PictureTest, GoesFromTheServerToSprites) {
  Publish("park", archive);

  const auto data = Load(DeclarePicture("picture", "park"));

  EXPECT_EQ(data->Bg->Size(), Vec2(60, 40));
  EXPECT_EQ(data->Bg->GetTexture()->GetPixel(0, 0), RED);
  EXPECT_EQ(data->Bg->GetTexture()->Wrap(), Engine::TextureWrap::Clamp);
  // Stops the test on a wrong size, as the two elements are accessed next.
  ASSERT_EQ(data->Differences.size(), 2U);
  const auto& wide = data->Differences[0];
  const auto& dot = data->Differences[1];
  // The order of the document is kept: number 2 stands first and is not sorted behind number 1.
  EXPECT_EQ(std::tuple(wide.Index, wide.X, wide.Y, wide.Sprite->Size()),
            std::tuple(2, 10, 20, Vec2(8, 2)));
  // A position left out of the document reads as 0, 0.
  EXPECT_EQ(std::tuple(dot.Index, dot.X, dot.Y, dot.Sprite->Size()),
            std::tuple(1, 0, 0, Vec2(1, 1)));
  // The images were taken from the bundle that the document itself came from, whatever bundle it
  // names.
  EXPECT_EQ(Downloads("other"), 0U);
}

TEST_F(PictureTest, RequestsShareOneLoadAndLaterOnesResolveAtOnce) {
  Publish("park", archive);
  Picture& picture = DeclarePicture("picture", "park");

  // This promise is not waited for. The load below settles it as well, and both give the same
  // pointer.
  const auto first = picture.GetData();
  const auto data = Load(picture);

  EXPECT_EQ(first.Result(), data);
  // The result is read without running the app in between, so the promise must be resolved
  // already.
  EXPECT_EQ(picture.GetData().Result(), data);
}

TEST_F(PictureTest, ASecondRunNeedsNoServer) {
  Publish("park", archive);
  Load(DeclarePicture("picture", "park"));

  // From here on only what the first run left on disk can supply the archive. The bundles and the
  // picture are declared again for the relaunched app, with the hash of the same archive.
  server.Stop();
  Relaunch(server.Url());
  Declare("other", "other.zip", "00000000");
  Declare("park", "park.zip", Testing::HashOf(archive));

  EXPECT_EQ(Load(DeclarePicture("picture", "park"))->Differences.size(), 2U);
}

TEST_F(PictureTest, AFailedLoadIsNotRemembered) {
  const Testing::LogCapture log;
  // Declared but not served, so the download runs out of tries.
  Declare("park", "park.zip", Testing::HashOf(archive));
  Picture& picture = DeclarePicture("picture", "park");
  EXPECT_THROW(Load(picture), std::runtime_error);
  EXPECT_EQ(log.Errors().back(), "The picture picture cannot be loaded: Try number exceeded");

  server.Serve("/content/park.zip", archive);

  // The same picture object is asked again. If it had kept the rejected promise, this would throw
  // as before.
  EXPECT_NE(Load(picture), nullptr);
}

TEST_F(PictureTest, AFaultyDocumentOrImageRejectsThePromise) {
  const Testing::LogCapture log;
  // Doubled braces stand for single ones in the format string; only the path is filled in.
  const auto background = [](const char* path) {
    return fmt::format(R"({{"bg": {{"path": "{}"}}, "differences": []}})", path);
  };
  const auto numbered = [](int first, int second) {
    return fmt::format(R"({{"bg": {{"path": "bg.png"}}, "differences": [
        {{"path": "dot.png", "index": {}}}, {{"path": "dot.png", "index": {}}}]}})",
                       first, second);
  };
  // Each pair is a document and a piece of the message it must lead to. With two differences the
  // numbers have to be 1 and 2, each once: 0 is too low, 3 too high, and 2 twice leaves out 1. The
  // document picture.json also serves as an image that is none.
  const std::vector<std::pair<std::string, std::string>> faults{
      {R"({"bg": )", ""},
      {R"({"differences": []})", "\"bg\" is missing"},
      {R"({"bg": {"path": "bg.png"}, "bundle": "unknown"})", "Invalid link"},
      {R"({"bg": {"class": "unknown"}})", "does not exist"},
      {R"({"bg": {"path": "bg.png"}, "differences": [null]})", ""},
      {background("absent.png"), ""},
      {background("picture.json"), "neither a PNG nor a JPEG"},
      {background("huge.png"), "too large"},
      {numbered(0, 1), "numbered 1 to 2"},
      {numbered(1, 3), "numbered 1 to 2"},
      {numbered(2, 2), "numbered 1 to 2"}};

  for (int number = 0; const auto& [json, message] : faults) {
    // Each fault gets a bundle and a picture of its own, so no case can profit from what an
    // earlier one loaded.
    const std::string id = std::to_string(++number);
    Publish("bundle" + id, MakeArchive(json));
    Picture& picture = DeclarePicture("picture" + id, "bundle" + id);
    // The second time the bundle is at hand, and the failure may come before GetData returns.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT([&] { Load(picture); },
                  testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)))
          << json;
    }
  }
}

TEST_F(PictureTest, BeyondTheBudgetTheOldestPicturesThatNobodyHoldsAreReleased) {
  Publish("park", archive);
  const auto held = Load(DeclarePicture("held", "park"));
  // All pictures here come from one archive and have the same size, so the budget is exactly nine
  // of them, including the one held.
  PictureCache::Instance().SetBudget(9 * held->SizeInBytes());
  // Weak pointers, because strong ones would keep every picture in use and nothing could be
  // released.
  std::vector<Picture::DataPointer::weak_type> loaded;
  const auto stillInMemory = [&] {
    std::string marks;
    for (const auto& data : loaded) marks += data.expired() ? '-' : '#';
    return marks;
  };

  for (int number = 0; number < 10; ++number) {
    loaded.push_back(Load(DeclarePicture(fmt::format("p{}", number), "park")));
    // Asking for p0 again makes it more recent than p7, though it was loaded first.
    if (number == 7) Find<Picture>("p0").GetData();
  }
  app.Step();
  // With p8 there are ten pictures and one must go: "held" is oldest but in use, p0 was refreshed,
  // so p1 goes. For p9 it is p2.
  EXPECT_EQ(stillInMemory(), "#--#######");

  PictureCache::Instance().SetBudget(0);
  // By last use the order is p9, p8, p0, p7, p6, p5. Those six stay, p3 and p4 go, and "held"
  // stays because the test holds it.
  EXPECT_EQ(stillInMemory(), "#----#####") << "the six most recently used always stay";
  EXPECT_EQ(Find<Picture>("held").GetData().Result(), held);
  // A released picture can be loaded again, and the single download shows that the archive was not
  // fetched a second time.
  EXPECT_EQ(Load(Find<Picture>("p1"))->Bg->Size(), Vec2(60, 40));
  EXPECT_EQ(Downloads("park"), 1U);
}

TEST_F(PictureTest, EveryShippedLevelLoadsFromTheBuildsOwnFiles) {
  Relaunch("");
  Core::Serial::Xml::XMLDeserializer reader;
  // The reader is attached to the game data before it reads, since the lists are looked up there
  // afterwards.
  Testing::InitGameData().Attach(reader);
  reader.Deserialize(Engine::ReadFile(Engine::DefaultAssetsPath() / "Config/levels.xml"),
                     reader.Document());
  const BaseUser user;

  for (const char* list : {"main_levels", "faraway_levels", "fairytale_levels"}) {
    for (const Level* level : Find<LevelList>(list).items) {
      // The pointer is dropped at the end of each pass, so no picture is held and the cache can
      // keep to its budget over all three lists.
      const auto data = Load(level->ChoosePicture(user));
      EXPECT_EQ(data->Bg->Size(), Vec2(1200, 800)) << level->Id();
      EXPECT_FALSE(data->Differences.empty()) << level->Id();
    }
  }
  EXPECT_LE(PictureCache::Instance().SizeInBytes(), PictureCache::DEFAULT_BUDGET);
}

}  // namespace
}  // namespace Game::Data::Pictures
