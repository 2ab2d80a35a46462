/*
 * Drives the content service end to end against the loopback server, and judges it by what a
 * reader gets, how often the server was asked, what lies on the disk and what was logged. A test
 * first puts a bundle in the game data, then starts a read of one of its files and runs the
 * application until the read settles. A bundle's folder follows from the checksum of its archive,
 * so two bundles with equal bytes meet in one folder. The last test checks only how addresses are
 * joined and needs no application.
 */
#include <set>

#include "content/bundles/bundle_paths.h"
#include "content/content_fixture.h"
#include "engine/files/files.h"
#include "support/bad_disk.h"
#include "support/zip_bytes.h"

namespace Game::Core::Service {
namespace {

namespace fs = std::filesystem;
using Data::Content::ContentBundle;
using Data::Content::ContentFile;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using Testing::HashOf;
using testing::HasSubstr;
using Testing::LogCapture;
using Testing::MakeZip;
using testing::StartsWith;

class CrashLog : public ICrashLog {
 public:
  void CrashlyticsLog(const std::string& line) override { lines.push_back(line); }

  std::vector<std::string> lines;
};

class ContentServiceTest : public Testing::ContentTest {
 protected:
  // The task is started but not awaited, so a test can keep several reads under way or change the
  // server meanwhile. The path goes into the XML unescaped, so it must hold no quotes or
  // ampersands.
  Engine::Future<std::string> Read(const std::string& bundle, const std::string& path,
                                   const Engine::Handler<>& error = {}) {
    const auto& file = Testing::ReadObject<ContentFile>(
        fmt::format(R"(<content_file bundle="{}" path="{}"/>)", bundle, path));
    return Start(file.Load(error));
  }

  // A success gives "no failure: " and the contents, so an empty result means a failure whose
  // message is empty. Only std::runtime_error is caught; any other exception goes on to the test.
  std::string FailureOf(const Engine::Future<std::string>& reading) {
    try {
      return "no failure: " + Await(reading);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  }

  // Works the folder out from the archive alone: for the hash 0123abcd it is
  // content/downloaded/01/0123abcd below the data folder.
  fs::path FolderOf(const std::string& archive) const {
    const std::string hash = HashOf(archive);
    return app.DataPath() / "content/downloaded" / hash.substr(0, 2) / hash;
  }

  const std::string notes = MakeZip({{"a/b/a", "deep"}, {"empty", ""}, {"folder/", ""}});
};

TEST_F(ContentServiceTest, DownloadsChecksAndUnpacksOnFirstRead) {
  CrashLog crashLog;
  content->SetCrashLog(crashLog);
  const ContentBundle& bundle = Publish("notes", notes);
  EXPECT_FALSE(bundle.IsReady());

  EXPECT_EQ(Await(Read("notes", "a/b/a")), "deep");

  EXPECT_TRUE(bundle.IsReady());
  EXPECT_EQ(Await(Read("notes", "empty")), "");
  EXPECT_TRUE(fs::is_directory(FolderOf(notes) / "folder"));
  EXPECT_TRUE(fs::exists(FolderOf(notes) / ".access"));
  EXPECT_EQ(ContentService::getBundleLocalPath(bundle), FolderOf(notes).string());

  const std::string size = std::to_string(notes.size());
  const std::string workplace =
      app.DataPath().string() + "/content/tmp/" + bundle.GetLocalPathName();
  EXPECT_FALSE(fs::exists(workplace));
  // The list is exact, so it also shows that the second read above started no further download.
  EXPECT_THAT(
      crashLog.lines,
      ElementsAre("Downloading: " + server.Url("/content/notes.zip"), "Downloaded bytes: " + size,
                  "Error: ", "ResponseCode: 200",
                  // What is left of the deadline once the server was reached.
                  StartsWith("Timeout: "), "DownloadProgress: 1", "DownloadHandlerSize: " + size,
                  "fileInfo exists: True", "fileInfo length: " + size,
                  "Hash for " + workplace + "/tmp.zip: " + HashOf(notes)));
}

TEST_F(ContentServiceTest, BundlesThatShareAFolderShareOneDownload) {
  Publish("first", notes);
  Publish("second", notes);

  // All three reads are started before the first is awaited, so they overlap.
  const auto readings = {Read("first", "a/b/a"), Read("first", "a/b/a"), Read("second", "a/b/a")};

  for (const auto& reading : readings) EXPECT_EQ(Await(reading), "deep");
  EXPECT_EQ(Downloads("first") + Downloads("second"), 1U);
}

TEST_F(ContentServiceTest, DownloadsAgainWhenTheFolderHasGoneOrWasLeftHalfFull) {
  Publish("notes", notes);
  Await(Read("notes", "empty"));

  fs::remove_all(FolderOf(notes));
  // Leaves a folder that exists but has no marker, so being there cannot count as ready.
  Engine::WriteFile(FolderOf(notes) / "left over", "");

  EXPECT_EQ(Await(Read("notes", "a/b/a")), "deep");
  EXPECT_FALSE(fs::exists(FolderOf(notes) / "left over"));
}

TEST_F(ContentServiceTest, WaitsForAServerThatHasGoneAway) {
  Publish("notes", notes);
  server.Stop();

  const auto reading = Read("notes", "a/b/a");
  ASSERT_TRUE(app.RunUntil([] { return Engine::Time::Now() > 12; }));
  EXPECT_FALSE(reading.Settled());
  // The settings took the server's address at launch, so it has to come back at the same one.
  server.Start();

  EXPECT_EQ(Await(reading), "deep");
}

TEST_F(ContentServiceTest, GivesUpAfterThreeTriesAndStartsAfreshWhenAskedAgain) {
  const LogCapture log;
  Publish("notes", notes);
  server.Fail("/content/notes.zip", 503);

  EXPECT_EQ(FailureOf(Read("notes", "empty")), "Try number exceeded");

  const std::string reason = "), reason: error while initializing streaming asset by path: " +
                             server.Url("/content/notes.zip");
  EXPECT_THAT(log.Errors(), ElementsAre("Download failed (try left: 2" + reason,
                                        "Download failed (try left: 1" + reason,
                                        "Download failed (try left: 0" + reason));

  server.CutOff("/content/notes.zip", notes);
  EXPECT_EQ(FailureOf(Read("notes", "empty")), "Try number exceeded");
  EXPECT_THAT(log.Errors().back(), HasSubstr("Invalid hash for "));

  // The two failed reads have made 3 + 3 = 6 requests. Requests 7 and 8 get damaged bytes, and the
  // 9th, the last try of the third read, gets the archive. A request is already counted when its
  // reply is chosen.
  server.Respond("/content/notes.zip", [this](const auto&) {
    return Testing::LoopbackServer::Reply{.body = Downloads("notes") < 9 ? "damaged" : notes};
  });
  EXPECT_EQ(Await(Read("notes", "a/b/a")), "deep");
  EXPECT_EQ(Downloads("notes"), 9U);
}

TEST_F(ContentServiceTest, GivesUpOnAServerThatTricklesOnceItsTriesHaveTakenTheirTime) {
  const LogCapture log;
  RelaunchOnTheTestsClock();
  // However long the clock races ahead of the bytes, it is the deadline that ends the download.
  Engine::SetWebStallLimit(120);
  Publish("notes", notes);
  server.Trickle("/content/notes.zip", std::string(100'000, 'x'), std::chrono::milliseconds(1));

  const auto reading = Read("notes", "empty");
  // The test's clock may race ahead only once the request has really reached the server, or the
  // deadline could pass before the download began.
  ASSERT_TRUE(app.AwaitReal([this] { return Downloads("notes") == 1; }));
  app.Run(59.9);
  EXPECT_FALSE(reading.Settled());

  EXPECT_EQ(FailureOf(reading), "The download took too long");
  // The first try fails with two tries left, yet the deadline allows no second one: one error, one
  // request.
  EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("(try left: 2), reason: Invalid hash for "),
                                              HasSubstr("The request took too long"))));
  EXPECT_EQ(Downloads("notes"), 1U);
}

TEST_F(ContentServiceTest, GivesUpAtTheDeadlineFromTheRequestWhileTheServerCannotBeReached) {
  const LogCapture log;
  server.Trickle("/ping.txt", std::string(100'000, ' '), std::chrono::milliseconds(1));
  RelaunchOnTheTestsClock();
  Publish("notes", notes);

  const double asked = app.Clock().Monotonic();
  const auto reading = Read("notes", "empty");
  app.Run(59.9);
  EXPECT_FALSE(reading.Settled());

  EXPECT_EQ(FailureOf(reading), "The download took too long");
  // The 60 s run from the request and include the wait for a connection; 0.2 s are left for
  // noticing the deadline.
  EXPECT_LT(app.Clock().Monotonic() - asked, 60.2);
  EXPECT_THAT(log.Warnings(),
              ElementsAre(HasSubstr("the server could not be reached within 60 s")));
  EXPECT_EQ(Downloads("notes"), 0U);
}

TEST_F(ContentServiceTest, TheHashMustMatchToTheLetter) {
  const LogCapture log;
  std::string archive;
  // Looks for an archive whose hash starts with a zero and then a letter, so that it can be
  // misspelt in two ways that keep its value as a hexadecimal number. About 6 hashes in 256
  // qualify.
  for (int salt = 0; !testing::Matches(testing::MatchesRegex("0[a-f].*"))(HashOf(archive));
       ++salt) {
    archive = MakeZip({{"file", std::to_string(salt)}});
  }
  const std::string hash = HashOf(archive);
  Publish("exact", archive);
  Declare("short", "exact.zip", hash.substr(1));
  Declare("capital", "exact.zip", "0" + std::string(1, hash[1] - 'a' + 'A') + hash.substr(2));

  EXPECT_EQ(FailureOf(Read("short", "file")), "Try number exceeded");
  EXPECT_THAT(log.Errors().back(), testing::EndsWith(fmt::format("{} ({})", hash, hash.substr(1))));
  EXPECT_EQ(FailureOf(Read("capital", "file")), "Try number exceeded");
  EXPECT_NO_THROW(Await(Read("exact", "file")));
}

TEST_F(ContentServiceTest, AMissingFileCallsBackAndFailsWithoutAMessage) {
  Publish("notes", notes);
  int calls = 0;

  EXPECT_EQ(FailureOf(Read("notes", "absent", [&] { ++calls; })), "");
  EXPECT_EQ(FailureOf(Read("notes", "folder", [&] { ++calls; })), "");

  EXPECT_EQ(calls, 2);
}

TEST_F(ContentServiceTest, AReadSurvivesAnAccessMarkerThatCannotBeWritten) {
  // Downloads without reading, so the name .access is still free; a folder of that name then
  // stands where the marker would be written.
  Await(content->DownloadBundle(Publish("notes", notes)));
  fs::create_directory(FolderOf(notes) / ".access");

  EXPECT_EQ(Await(Read("notes", "a/b/a")), "deep");
}

TEST_F(ContentServiceTest, AnArchiveThatFailsToUnpackNeverBecomesReady) {
  const LogCapture log;
  // Here the bytes are no zip at all, an entry climbs out, an entry takes the marker's name or
  // lies below a file, or two spellings name one file. Four steps up from
  // content/downloaded/xx/hash end in the data folder, which the search at the end covers.
  const std::map<std::string, std::string> archives{
      {"no_zip", "not an archive"},
      {"climbs", MakeZip({{"file", "x"}, {"../../../../escaped", "x"}})},
      {"marked", MakeZip({{".bundle", "x"}, {"file", "x"}, {"file/below", "x"}})},
      {"twice", MakeZip({{"file", "in memory"}, {"./file", "on disk"}})}};

  for (const auto& [id, archive] : archives) {
    const ContentBundle& bundle = Publish(id, archive);
    EXPECT_EQ(FailureOf(Read(id, "file")), "Try number exceeded") << id;
    EXPECT_FALSE(bundle.IsReady()) << id;
  }
  for (const auto& entry : fs::recursive_directory_iterator(app.DataPath())) {
    EXPECT_NE(entry.path().filename(), "escaped");
  }
}

TEST_F(ContentServiceTest, ABundleThatFillsTheDiskWhileItIsUnpackedIsReadFromMemory) {
  const LogCapture log;
  const std::string large(200'000, 'x');
  const std::string archive = MakeZip({{"small", "x"}, {"large", large}});
  const ContentBundle& bundle = Publish("large", archive);
  // The limit is the size of the compressed archive, so the download still fits on the disk while
  // the 200,000 bytes of "large" do not.
  const Testing::FileSizeLimit full(archive.size());

  EXPECT_EQ(Await(Read("large", "large")), large);

  EXPECT_TRUE(bundle.IsReady());
  EXPECT_THAT(log.Warnings(), ElementsAre(StartsWith("A bundle is kept in memory")));
}

TEST_F(ContentServiceTest, AnArchiveMakesNoLinks) {
  const std::string archive = MakeZip({{"link", "/etc/passwd", true}});
  const ContentBundle& bundle = Publish("odd", archive);

  EXPECT_EQ(Await(Read("odd", "link")), "/etc/passwd");
  // symlink_status does not follow links, so a link would show itself here rather than the regular
  // file it leads to.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(FolderOf(archive) / "link")));
  EXPECT_TRUE(bundle.IsReady());
}

/// The bundles' folders and all they hold, as paths below the content folder, without the
/// downloads' workplaces.
std::set<fs::path> Listing(const fs::path& content) {
  std::set<fs::path> paths;
  if (!fs::exists(content)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    const fs::path path = entry.path().lexically_relative(content);
    if (*path.begin() != "tmp") paths.insert(path);
  }
  return paths;
}

TEST_F(ContentServiceTest, AnArchiveThatIsMoreThanItSaysIsRefusedBeforeAnythingChangesOnDisk) {
  using Testing::Deflated;
  using Testing::Stored;
  using Testing::ZipBytes;
  const LogCapture log;
  const auto zeros = Deflated("zeros", std::string(std::size_t{1} << 20U, '\0'));
  ZipBytes shared;
  const auto sharedAt = shared.Local(zeros);
  // Ten directory records point at the same entry, which would turn one mebibyte into ten. The
  // first keeps the entry's own name.
  for (int copy = 0; copy < 10; ++copy) {
    auto header = zeros.header;
    header.rawName = copy == 0 ? "zeros" : "copy " + std::to_string(copy);
    shared.Central(header, sharedAt);
  }
  ZipBytes nested;
  ZipBytes inner;
  inner.Local(zeros);
  // The data of "outer" is itself a whole entry. A local header takes 30 bytes and this name 5, so
  // the second record points at offset 35, inside the data of the first.
  nested.Add(Stored("outer", inner.Written())).Central(zeros.header, 30 + 5);
  ZipBytes renamed;
  auto header = Stored("file", "x").header;
  header.rawName = "elsewhere";
  renamed.Central(header, renamed.Local(Stored("file", "x")));

  // The first three take names that the folder needs for itself, whatever their case; "case" and
  // "composed" hold names that are one name on some file systems.
  const std::map<std::string, std::string> archives{
      {"aside", MakeZip({{"file", "x"}, {".bundle.new/x", "x"}})},
      {"marker", MakeZip({{"file", "x"}, {".Bundle", "x"}})},
      {"access", MakeZip({{"file", "x"}, {".ACCESS/x", "x"}})},
      {"case", MakeZip({{"file", "x"}, {"\xC3\x89.png", "1"}, {"\xC3\xA9.png", "2"}})},
      {"composed", MakeZip({{"file", "x"}, {"caf\xC3\xA9.png", "1"}, {"cafe\xCC\x81.png", "2"}})},
      {"shared", shared.Finish()},
      {"nested", nested.Finish()},
      {"renamed", renamed.Finish()}};

  const fs::path root = app.DataPath() / "content";
  for (const auto& [id, archive] : archives) {
    // A bundle left half unpacked, which the download would replace.
    Engine::WriteFile(FolderOf(archive) / "left over", "");
    // Taken after the leftover is written, so the later comparison shows that a refused archive
    // does not even clear the old folder.
    const auto before = Listing(root);
    const ContentBundle& bundle = Publish(id, archive);

    EXPECT_EQ(FailureOf(Read(id, "file")), "Try number exceeded") << id;

    EXPECT_FALSE(bundle.IsReady()) << id;
    EXPECT_EQ(Listing(root), before) << id;

    // Nor is it kept in memory when the disk is full.
    const Testing::FileSizeLimit full(0);
    const ContentBundle& unstored = Publish(id + "_unstored", archive);
    EXPECT_EQ(FailureOf(Read(id + "_unstored", "file")), "Try number exceeded") << id;
    EXPECT_FALSE(unstored.IsReady()) << id;
  }
  for (const char* reason :
       {"kept for other use", "name of another", "share bytes", "another name in its header"}) {
    EXPECT_THAT(log.Errors(), Contains(HasSubstr(reason)));
  }
}

TEST_F(ContentServiceTest, DataCannotReachOutsideABundlesFolder) {
  const LogCapture log;
  // Four steps up from a bundle's folder lead to the data folder, so the first read below names a
  // file that exists.
  Engine::WriteFile(app.DataPath() / "profile/profile.data", "private");
  Publish("notes", notes);
  Declare("bad_hash", "notes.zip", "../../profile");
  // The server does serve /ping.txt, so this fails because of the path and not for want of a file.
  Declare("bad_path", "../ping.txt", "00000000");

  EXPECT_THAT(FailureOf(Read("notes", "../../../../profile/profile.data")), HasSubstr("leave"));
  EXPECT_THAT(FailureOf(Read("bad_hash", "profile.data")), HasSubstr("not the hash"));
  EXPECT_EQ(FailureOf(Read("bad_path", "file")), "Try number exceeded");
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("would leave")));
}

TEST_F(ContentServiceTest, EachKindOfBundleHasItsOwnAddressAndFolder) {
  Testing::LoadGameData(R"(<streaming_assets_content_bundle id="own" path="a.zip" hash="0Abc"/>)");
  const auto& own = Testing::Find<ContentBundle>("own");
  const auto& remote = Declare("remote", "/a.zip", "0Abc");
  const auto& neither = Testing::ReadObject<ContentBundle>("<content_bundle/>");

  EXPECT_THAT(own.Url(), AllOf(StartsWith("file:///"), testing::EndsWith("/assets/Content/a.zip")));
  EXPECT_EQ(own.GetLocalPathName(), "streaming/0A/0Abc");
  EXPECT_EQ(remote.Url(), server.Url("/content//a.zip"));
  EXPECT_EQ(remote.GetLocalPathName(), "downloaded/0A/0Abc");
  EXPECT_THROW(neither.Url(), Serial::NotImplementedError);
  EXPECT_THROW(neither.GetLocalPathName(), Serial::NotImplementedError);
}

TEST(BundlePathsTest, AnAddressStaysOnItsHostAndBelowItsBase) {
  EXPECT_EQ(AddressBelow("https://host", "/a.zip"), "https://host/a.zip");
  // Two dots inside a name, a percent sign without two hexadecimal digits and a query are allowed,
  // and no slash is added.
  EXPECT_EQ(AddressBelow("https://host/v1_", "a..b%2.zip?v=2"), "https://host/v1_a..b%2.zip?v=2");

  // Joined as text, ".elsewhere" would make the host "host.elsewhere", and "@elsewhere" would turn
  // the host into a user name at another one. With an empty base the path alone would choose the
  // address. The others climb with dots before a slash, a query or a backslash, or spell "../" as
  // %2e%2E%2f; %00 is an encoded zero byte.
  for (const auto& [base, path] : std::vector<std::pair<std::string, std::string>>{
           {"https://host", ".elsewhere/a.zip"},
           {"https://host", "@elsewhere/a.zip"},
           {"", "file:///etc/passwd"},
           {"https://host/content/", "a/../../b"},
           {"https://host/content/", "..?x"},
           {"https://host/content/", "..\\b"},
           {"file:///assets/Content/", "%2e%2E%2fsecret"},
           {"file:///assets/Content/", "a%00"}}) {
    EXPECT_THROW(AddressBelow(base, path), std::invalid_argument) << base << path;
  }
}

}  // namespace
}  // namespace Game::Core::Service
