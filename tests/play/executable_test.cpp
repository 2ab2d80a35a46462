// The real program, in a process of its own.

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <pugixml.hpp>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/codec/digest.h"
#include "engine/files/files.h"
#include "engine/files/zip_archive.h"
#include "engine/graphics/image_codec.h"
#include "engine/random/random.h"
#include "support/edited_assets.h"
#include "support/hostile_images.h"
#include "support/loopback_server.h"
#include "support/png_bytes.h"
#include "support/process.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Gives each test a data folder of its own. Processes started one after another in a test share
// it, so a later start finds the profile that an earlier one left.
class ExecutableTest : public testing::Test {
 protected:
  // Takes the options by value and adds to them. A test that passes a --data-dir of its own gives
  // its options to Process directly instead.
  std::vector<std::string> With(std::vector<std::string> options) const {
    options.insert(options.end(), {"--data-dir", _data.Path(), "--size", "180x320"});
    return options;
  }

  TempFolder _data;
};

TEST_F(ExecutableTest, ReportsItsMilestonesInOrderAndQuitsCleanlyOnASignal) {
  const std::string path = "/api/mobile/track/v1/track";
  LoopbackServer server;
  server.Serve(path, R"("ok")");
  Engine::WriteFile(_data / "settings.json",
                    fmt::format(R"({{"statisticsServerUrl": "{}"}})", server.Url()));
  // Reads all requests anew at each call. A request carries a list of events; those without a
  // track_id are not milestones and are passed over. The order is that of the requests and of the
  // events within them.
  const auto milestones = [&] {
    std::vector<std::string> ids;
    for (const auto& request : server.Requests(path)) {
      for (const auto& event : nlohmann::json::parse(request.body)) {
        if (event.contains("track_id")) ids.push_back(event["track_id"]);
      }
    }
    return ids;
  };

  Process game("veldra", With({"--settings", _data / "settings.json"}), Headless());
  ASSERT_TRUE(game.AwaitOutput(GAME_IS_UP)) << game.Output();
  // Looks ten times a second for about PATIENCE seconds at most. 15 is the length of the list
  // expected below, so the two must change together. If too few arrive the loop just ends, and the
  // comparison shows which are missing.
  for (int tenth = 0; tenth < Process::PATIENCE * 10 && milestones().size() < 15; ++tenth) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  game.Signal(SIGTERM);

  EXPECT_EQ(game.AwaitExit(), 0) << game.Output();
  EXPECT_THAT(game.Output(), Not(HasSubstr(" error ")));
  // Compared after the exit, so that a milestone sent twice or on the way out would show as well.
  EXPECT_THAT(milestones(), testing::ElementsAre(
                                "app_started", "app_first_frame", "preloader_services_inited",
                                "game_app_init_start", "init_services_start", "load_configs_start",
                                "load_configs_end", "login_cmd_start", "login_cmd_end", "app_ready",
                                "game_app_on_init", "on_game_app_init", "app_start",
                                "on_load_scene_start", "load_scene_end"));
}

TEST_F(ExecutableTest, SavesAndQuitsOnAnInterrupt) {
  Process game("veldra", With({}), Headless());
  ASSERT_TRUE(game.AwaitOutput(GAME_IS_UP)) << game.Output();
  // Whatever was saved so far is removed, so a profile that is there after the exit was written
  // after this line.
  fs::remove(_data / "profile/profile.data");

  game.Signal(SIGINT);

  EXPECT_EQ(game.AwaitExit(), 0) << game.Output();
  EXPECT_TRUE(fs::exists(_data / "profile/profile.data"));
}

TEST_F(ExecutableTest, SaysInOneLineWhatIsWrongWithHowItWasStarted) {
  Engine::WriteFile(_data / "typo.json", R"({"serverURL": ""})");
  Engine::WriteFile(_data / "prose.json", "Settings\n");
  Engine::WriteFile(_data / "list.json", R"(["serverUrl", ""])");
  Engine::WriteFile(_data / "cut.json", "{\n  \"serverUrl\": \"\",\n");
  Engine::WriteFile(_data / "number.json", R"({"serverUrl": 5})");
  // A command line wrong in itself exits 2 and points to the help; a file it names, 1.
  const struct {
    std::vector<std::string> options;
    std::string complaint;
    // Rows that leave this out expect 1; those with a faulty command line give 2.
    int status = 1;
  } cases[] = {
      {{"--colour"}, R"(unknown argument "--colour"; --help tells what it takes)", 2},
      {{"--colour", "red"}, R"(unknown arguments "--colour" and "red"; --help)", 2},
      {{"--size"}, "--size: 1 required WxH missing; --help", 2},
      {{"--size", "540"}, "--size", 2},
      {{"--size", "0x0"}, "--size", 2},
      {{"--assets", _data / "nowhere"},
       "--assets: there is no folder " + (_data / "nowhere").string()},
      {{"--assets", _data.Path()},
       "--assets: " + _data.Path().string() +
           " is not an assets folder: it has no build_settings.json"},
      {{"--settings", _data / "missing.json"},
       "--settings: cannot read " + (_data / "missing.json").string() +
           ": No such file or directory"},
      {{"--settings", _data.Path()},
       "--settings: cannot read " + _data.Path().string() + ": Is a directory"},
      {{"--settings", _data / "typo.json"},
       "--settings: " + (_data / "typo.json").string() + ": serverURL"},
      {{"--settings", _data / "prose.json"},
       "--settings: " + (_data / "prose.json").string() + ": line 1, column 1: this is not"},
      {{"--settings", _data / "list.json"}, "list.json: line 1, column 1: the settings"},
      {{"--settings", _data / "cut.json"}, "cut.json: line 3, column 1: the text ends"},
      {{"--settings", _data / "number.json"},
       "number.json: serverUrl: expected a string, found the number 5"},
      {{"--data-dir", _data / "typo.json"},
       "cannot keep files in " + (_data / "typo.json").string()},
      {{"--data-dir", "/proc/veldra"}, "cannot keep files in /proc/veldra"},
      {{"--data-dir", "/proc/self"}, "cannot keep files in /proc/self"}};
  // Where the game would keep its data when no folder is given.
  auto environment = Headless();
  // Rows without a --data-dir would otherwise fall back on the real data folder of whoever runs
  // the test.
  environment.push_back("XDG_DATA_HOME=" + (_data / "home").string());

  for (const auto& [options, complaint, status] : cases) {
    Process game("veldra", options, environment);
    EXPECT_EQ(game.AwaitExit(), status) << complaint;
    EXPECT_THAT(game.Output(), AllOf(StartsWith("veldra: "), HasSubstr(complaint)));
    // A single line break in all, so no log line may stand beside the complaint.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
  }
}

TEST_F(ExecutableTest, NamesTheDisplayItCannotOpenBeforeAnyLibrarySaysAWord) {
  // An X display that nothing serves, and no way to a Wayland one, which its library complains of.
  Process game("veldra", With({}),
               {"SDL_VIDEODRIVER=", "DISPLAY=:65000",
                "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=", "SDL_AUDIODRIVER=dummy",
                "DBUS_SESSION_BUS_ADDRESS=disabled:", "SPDLOG_LEVEL=info"});

  EXPECT_EQ(game.AwaitExit(), 1);
  // Compared whole, so a single line from a display library would fail the test.
  EXPECT_EQ(game.Output(), "veldra: No display: nothing answers at DISPLAY=:65000.\n");
}

TEST_F(ExecutableTest, WithoutASoundCardSaysSoItselfAndLeavesTheRestToTheDebugLog) {
  // A sound library that knows of no card, as on a machine that has none.
  Engine::WriteFile(_data / "alsa.conf", "");
  auto environment = Headless();
  // Takes effect only if Headless() holds this entry in just these words. Otherwise the dummy
  // driver stays, and the wait below would find no complaint.
  std::ranges::replace(environment, std::string("SDL_AUDIODRIVER=dummy"), "SDL_AUDIODRIVER=alsa");
  environment.push_back("ALSA_CONFIG_PATH=" + (_data / "alsa.conf").string());

  Process game("veldra", With({}), environment);

  ASSERT_TRUE(game.AwaitOutput("Playing without sound")) << game.Output();
  EXPECT_THAT(game.Output(), Not(HasSubstr("ALSA lib")));
  // Not waited for: the debug line has to be out by the time the game says that it plays without
  // sound.
  EXPECT_THAT(game.Output(), HasSubstr(" debug Sound library: "));
}

/// Has the game save again and again as it starts, up to a count. Each action first logs the count
/// that the one before it committed.
constexpr const char* BUSY_SAVING = R"(<root>
  <item id="saves"/>
  <action_trigger id="keep_saving"><action><scheduled_trigger_action>
    <available><condition_compare_int value1="saves.count" compare="lt" value2="{}"/></available>
    <operation><user_operation_list><operations>
      <element><firebase_event name="committed"><parameters><element key="saves">
        <object_param_int_accessor object="saves" param_int="count"/>
      </element></parameters></firebase_event></element>
      <element><user_operation_add_int object="saves" param_int="count" value="1"/></element>
    </operations></user_operation_list></operation>
  </scheduled_trigger_action></action></action_trigger>
</root>)";

int SavedCount(const fs::path& profile, const std::string& item = "saves") {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file(profile.c_str())) << "The profile is damaged";
  const std::string query = "//*[@key='" + item + ".count']";
  return document.select_node(query.c_str()).node().text().as_int();
}

// Searches from the end, so the newest report counts: for "saves: 7" followed by "saves: 12" it
// gives 12, and without the prefix 0. A number cut off by a kill can only come out smaller, so it
// still serves as a lower bound.
int LastNumberAfter(std::string_view prefix, const std::string& text) {
  const auto place = text.rfind(prefix);
  return place == std::string::npos ? 0 : std::atoi(text.c_str() + place + prefix.size());
}

// The spaces belong to the search: they match the level that stands in a log line, not a longer
// word that contains it.
std::vector<std::string> ErrorLines(const std::string& output) {
  std::vector<std::string> errors;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" error ") != std::string::npos) errors.push_back(line);
  }
  return errors;
}

TEST_F(ExecutableTest, StartsPastCoversItRefusesSaysWhyAndQuitsOnASignal) {
  // The many scans would each take the decoder over all 4096 x 4096 pixels.
  const struct {
    std::string bytes;
    std::string why;
  } covers[] = {{PngEndingInAChunk(), "The image is damaged: it is cut short."},
                {ProgressiveJpeg(Engine::MAX_IMAGE_SIDE, 10'000, true),
                 "The image is too large: more than 100 scans."}};
  for (const auto& [bytes, why] : covers) {
    const EditedAssets assets;
    // Both covers get the same bytes, so each start must report two errors, one for each.
    for (const char* cover : {"ui/cover_garden.png", "ui/cover_harbour.png"}) {
      Engine::WriteFile(assets / cover, bytes);
    }
    Process game("veldra", With({"--assets", assets.Path()}), Headless());

    ASSERT_TRUE(game.AwaitOutput(GAME_IS_UP)) << game.Output();
    ASSERT_TRUE(game.AwaitOutput("ui/cover_harbour: " + why)) << game.Output();
    ASSERT_TRUE(game.AwaitOutput("ui/cover_garden: " + why)) << game.Output();
    game.Signal(SIGTERM);

    EXPECT_EQ(game.AwaitExit(), 0) << game.Output();
    EXPECT_EQ(ErrorLines(game.Output()).size(), 2U) << game.Output();
  }
}

/// Every bundle that is marked ready must hold all of its archive.
void ExpectReadyBundlesWhole(const fs::path& data, const fs::path& assets) {
  // Works out the folder of a bundle from the CRC-32 of its archive in eight hex digits: one with
  // the hash 0a1b2c3d lies in content/streaming/0a/0a1b2c3d.
  for (const auto& file : fs::directory_iterator(assets / "Content")) {
    const std::string bytes = Engine::ReadFile(file);
    const std::string hash = fmt::format("{:08x}", Engine::Crc32(bytes));
    const auto folder = data / "content/streaming" / hash.substr(0, 2) / hash;
    // A kill may leave a bundle half unpacked, which is allowed as long as it is not marked. The
    // marker therefore has to be written after all the files.
    if (!fs::exists(folder / ".bundle")) continue;
    const auto archive = Engine::ZipArchive::FromBytes(bytes);
    for (const auto& entry : archive.Entries()) {
      // Compares sizes, not contents. A missing file makes file_size throw, which fails the test
      // too.
      EXPECT_EQ(fs::file_size(folder / entry.name), entry.size) << folder / entry.name;
    }
  }
}

// VELDRA_KILLS sets how many times it is killed.
TEST_F(ExecutableTest, LosesNothingCommittedWhenKilledWhileSavingOrUnpacking) {
  const EditedAssets assets;
  assets.Replace("Config/settings.xml", "<file>game.xml</file>",
                 "<file>game.xml</file><file>saving.xml</file>");
  const char* wanted = std::getenv("VELDRA_KILLS");
  const int kills = wanted ? std::atoi(wanted) : 8;
  Engine::RandomGenerator random(1);
  // The count found in the profile after the last kill, below which the next one may not fall.
  int saved = 0;

  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    const bool whileSaving = kill % 2 == 0;
    // Even turns start without content; odd ones go on from whatever the turn before had unpacked.
    if (whileSaving) fs::remove_all(_data / "content");
    // Each start may save 40 times more: with 25 saved, the trigger goes on while the count is
    // below 65.
    Engine::WriteFile(assets / "Config/saving.xml", fmt::format(BUSY_SAVING, saved + 40));
    Process game("veldra", With({"--assets", assets.Path()}), Headless());
    ASSERT_TRUE(game.AwaitOutput(whileSaving ? "committed" : "Downloaded bytes")) << game.Output();
    // The delay after the awaited line spreads the kills over the work that follows it, up to 20
    // ms into the saves or 60 ms into the unpacking.
    std::this_thread::sleep_for(
        std::chrono::microseconds(random.Range(0, whileSaving ? 20'000 : 60'000)));
    game.Signal(SIGKILL);
    game.AwaitExit();

    // A logged count was committed by the action before, so it must be in the file. The file may
    // be ahead, as a commit comes before the line that reports it. The old count stands in for a
    // start that was killed before it logged a higher one.
    const int committed = std::max(saved, LastNumberAfter("saves: ", game.Output()));
    saved = SavedCount(_data / "profile/profile.data");
    EXPECT_GE(saved, committed);
    EXPECT_THAT(game.Output(), Not(HasSubstr(" error ")));
    ExpectReadyBundlesWhole(_data.Path(), assets.Path());
  }
  // The first start stops at 40, so a higher count shows that a later one went on from what was
  // saved.
  EXPECT_GT(saved, 40);
}

/// A pipe in place of a file that the game reads, which is never written to. Once the game has
/// opened it, its read waits for as long as this lives.
class NeverWritten {
 public:
  // Makes the folder, as the game may not have run yet, and clears the way for mkfifo, which fails
  // if the path exists. The destructor leaves the pipe in place, so the next one made for the same
  // path has to remove it.
  explicit NeverWritten(fs::path path) : _path(std::move(path)) {
    fs::create_directories(_path.parent_path());
    fs::remove(_path);
    EXPECT_EQ(::mkfifo(_path.c_str(), 0600), 0);
  }
  // A copy would close the same descriptor a second time.
  NeverWritten(const NeverWritten&) = delete;
  NeverWritten& operator=(const NeverWritten&) = delete;
  ~NeverWritten() {
    if (_writer >= 0) ::close(_writer);
  }

  /// Gives whether the game has opened it to read. Its writing end is opened and held, so that
  /// the game's read neither ends nor fails.
  [[nodiscard]] bool AwaitReader() {
    // Opening a pipe to write waits until someone opens it to read, so it is done on a thread of
    // its own and the wait has a limit.
    auto opening = std::async(std::launch::async,
                              [this] { return ::open(_path.c_str(), O_WRONLY | O_CLOEXEC); });
    const bool opened =
        opening.wait_for(std::chrono::seconds(Process::PATIENCE)) == std::future_status::ready;
    // A reader of its own lets a writer that is still waiting go.
    const int reader = opened ? -1 : ::open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Comes after the reader above: without one, get would wait for good if the game did not open
    // the pipe. The reader is closed only once the writer has got through.
    _writer = opening.get();
    if (reader >= 0) ::close(reader);
    // A writer let go by the reader above does not count as opened by the game.
    return opened && _writer >= 0;
  }

 private:
  fs::path _path;
  int _writer = -1;
};

TEST_F(ExecutableTest, QuitsOnASignalWhileItsMainThreadWaitsOnAReadThatNeverEnds) {
  // Read on the main thread: the settings before the window opens, the profile once frames run.
  const struct {
    std::vector<std::string> options;
    fs::path file;
  } reads[] = {{{"--settings", _data / "settings.json"}, _data / "settings.json"},
               {{}, _data / "profile/profile.data"}};

  for (const auto& [options, file] : reads) {
    for (const int signal : {SIGTERM, SIGINT}) {
      SCOPED_TRACE(fmt::format("{}, signal {}", file.filename().string(), signal));
      // Made before the game, so destroyed after it: the writing end stays open until the process
      // object is gone.
      NeverWritten stuck(file);
      Process game("veldra", With(options), Headless());
      ASSERT_TRUE(stuck.AwaitReader()) << game.Output();

      game.Signal(signal);

      EXPECT_EQ(game.AwaitExit(), 0) << game.Output();
    }
  }
}

/// Counts what happens to the files of one folder, as the disk sees it.
class FolderEvents {
 public:
  // Must be made before the game starts, as inotify reports nothing that happened before the
  // watch. The folder has to exist by then.
  explicit FolderEvents(const fs::path& folder) : _inotify(::inotify_init1(IN_CLOEXEC)) {
    EXPECT_GE(::inotify_add_watch(_inotify, folder.c_str(), IN_OPEN | IN_CLOSE_WRITE | IN_MOVED_TO),
              0);
  }
  FolderEvents(const FolderEvents&) = delete;
  FolderEvents& operator=(const FolderEvents&) = delete;
  ~FolderEvents() { ::close(_inotify); }

  /// Waits until `mask` has happened `count` times to the file `name` since this was made. Gives
  /// false if nothing happens in the folder for a long while.
  [[nodiscard]] bool Await(std::uint32_t mask, std::string_view name, int count) {
    // The count starts here, and events read in the same batch after the last one wanted are used
    // up, so one object serves one wait.
    int seen = 0;
    alignas(inotify_event) std::array<char, 4096> events{};
    pollfd wanted{.fd = _inotify, .events = POLLIN};
    while (seen < count) {
      // The limit applies to each silence and not to the whole wait, as poll starts afresh after
      // each batch. Events of other files also renew it.
      if (::poll(&wanted, 1, Process::PATIENCE * 1000) <= 0) return false;
      const auto size = ::read(_inotify, events.data(), events.size());
      for (const char* place = events.data(); place < events.data() + size;) {
        inotify_event event{};
        std::memcpy(&event, place, sizeof event);
        // The name is padded with zeros, so it is read up to the first one and not by len, which
        // is 0 for an event of the folder itself.
        const std::string_view named =
            event.len > 0 ? std::string_view(place + sizeof event) : std::string_view();
        if ((event.mask & mask) != 0 && named == name) ++seen;
        // Steps by the padded length: profile.data has 12 characters, which take 16 bytes with
        // their padding after a header of 16, so the next event lies 32 bytes on.
        place += sizeof event + event.len;
      }
    }
    return true;
  }

 private:
  int _inotify;
};

// VELDRA_SAVE_STOPS sets how many times it is stopped.
TEST_F(ExecutableTest, KeepsItsProfileWholeAndCommittedWhenStoppedAtEachStepOfASave) {
  const EditedAssets assets;
  assets.AddGameData("saving.xml", "<root/>");
  const fs::path folder = _data / "profile";
  // The folder has to be there before the first start, as it is watched from before then.
  fs::create_directories(folder);
  // The steps of replacing the profile, as the disk sees them.
  const struct {
    std::string_view name;
    std::uint32_t event;
    std::string_view file;
  } steps[] = {{"writing beside", IN_OPEN, "profile.data.new"},
               {"written beside", IN_CLOSE_WRITE, "profile.data.new"},
               {"moved into place", IN_MOVED_TO, "profile.data"}};
  const char* wanted = std::getenv("VELDRA_SAVE_STOPS");
  const int stops = wanted ? std::atoi(wanted) : 24;
  int saved = 0;

  for (int stop = 0; stop < stops && !HasFailure(); ++stop) {
    // The steps take turns, and the signal changes after each round of three: stops 0 to 2 kill, 3
    // to 5 terminate, 6 to 8 kill again. The default of 24 tries each pair four times.
    const auto& step = steps[stop % std::size(steps)];
    const int signal = stop / std::size(steps) % 2 == 0 ? SIGKILL : SIGTERM;
    // From the second save on, so that there is always a profile before, and well within a start.
    const int saves = 2 + stop * 3 % 45;
    SCOPED_TRACE(fmt::format("signal {} at save {}, {}", signal, saves, step.name));
    // 60 more saves than before leave room for the 44 that a stop may wait for.
    Engine::WriteFile(assets / "Config/saving.xml", fmt::format(BUSY_SAVING, saved + 60));
    FolderEvents events(folder);
    Process game("veldra", With({"--assets", assets.Path()}), Headless());
    ASSERT_TRUE(events.Await(step.event, step.file, saves)) << game.Output();
    game.Signal(signal);

    // A kill gives 128 + 9 = 137 as the status; on a SIGTERM the game has to finish by itself.
    EXPECT_EQ(game.AwaitExit(), signal == SIGKILL ? 128 + SIGKILL : 0) << game.Output();
    const int committed = std::max(saved, LastNumberAfter("saves: ", game.Output()));
    saved = SavedCount(folder / "profile.data");
    EXPECT_GE(saved, committed);
    EXPECT_THAT(ErrorLines(game.Output()), testing::IsEmpty());
  }
  EXPECT_GT(saved, stops);
}

/// A clock that ticks every second, and a trigger that follows its ticks, beside two triggers that
/// throw: one in its action, and one in its condition, which reads a count that a level pack lacks.
/// Both watch what each tick changes. Each tick first logs the count that the ones before it
/// committed.
constexpr const char* BROKEN_TRIGGERS = R"(<root>
  <item id="ticks"/><item id="echoes"/><item id="moves"/>
  <action_trigger id="bad_action"><action><scheduled_trigger_action>
    <available><condition_item_count item="moves" compare="ge" count="0"/></available>
    <operation><user_operation/></operation>
  </scheduled_trigger_action></action></action_trigger>
  <action_trigger id="bad_check"><action><scheduled_trigger_action>
    <available><condition_and><conditions>
      <element><condition_item_count item="moves" compare="ge" count="1"/></element>
      <element><condition_compare_int compare="ge" value2="0"><value1>
        <object_param_int_accessor object="game.levels" param_int="count"/>
      </value1></condition_compare_int></element>
    </conditions></condition_and></available>
    <operation><user_operation_add_int object="echoes" param_int="count" value="100"/></operation>
  </scheduled_trigger_action></action></action_trigger>
  <timer id="clock" duration="1" repeat="0"><on_tick_action><timer_action><operation>
    <user_operation_list><operations>
      <element><firebase_event name="tick"><parameters><element key="ticks">
        <object_param_int_accessor object="ticks" param_int="count"/>
      </element></parameters></firebase_event></element>
      <element><user_operation_add_int object="ticks" param_int="count" value="1"/></element>
      <element><user_operation_add_int object="moves" param_int="count" value="1"/></element>
    </operations></user_operation_list>
  </operation></timer_action></on_tick_action></timer>
  <action_trigger id="wind_up"><action><scheduled_trigger_action><operation>
    <user_operation_timer_start timer="clock"><start_time><current_time_accessor/></start_time>
    </user_operation_timer_start>
  </operation></scheduled_trigger_action></action></action_trigger>
  <action_trigger id="echo"><action><scheduled_trigger_action>
    <available><condition_item_count item="ticks" compare="ge" count="1"/></available>
    <operation><user_operation_add_int object="echoes" param_int="count" value="1"/></operation>
  </scheduled_trigger_action></action></action_trigger>
</root>)";

TEST_F(ExecutableTest, KeepsSavingEveryTickPastTriggersThatThrowAndNamesEachOnce) {
  const EditedAssets assets;
  assets.AddGameData("broken.xml", BROKEN_TRIGGERS);
  Process game("veldra", With({"--assets", assets.Path()}), Headless());

  ASSERT_TRUE(game.AwaitOutput(GAME_IS_UP)) << game.Output();
  // A tick logs the count before it adds to it, so this line means that three ticks were
  // committed.
  ASSERT_TRUE(game.AwaitOutput("ticks: 3")) << game.Output();
  // Killed, so that no save on the way out can make up for a missed one.
  game.Signal(SIGKILL);
  game.AwaitExit();

  const fs::path profile = _data / "profile/profile.data";
  EXPECT_GE(SavedCount(profile, "ticks"), 3);
  // The echo trigger adds 1 at a time. bad_check would add 100 if its operation ran, so a count
  // from 3 to 99 shows that the one kept up and the other did not act.
  EXPECT_GE(SavedCount(profile, "echoes"), 3);
  EXPECT_LT(SavedCount(profile, "echoes"), 100);
  // Both triggers watch moves, which goes up with each tick, so one line for each shows that
  // repeats are not reported.
  EXPECT_THAT(ErrorLines(game.Output()),
              testing::UnorderedElementsAre(HasSubstr("Trigger bad_action"),
                                            HasSubstr("Trigger bad_check")));
}

/// An action that stops a timer whose stop action cannot be checked, as it reads the context of a
/// level, beside a start and a stop of two other timers. Once that action has committed, a trigger
/// that follows it logs "echoed".
constexpr const char* BROKEN_STOP = R"(<root>
  <item id="wound"/><item id="switches"/><item id="echoes"/>
  <timer id="doomed" duration="1000"><on_stop_action><timer_action>
    <available><condition_compare_int compare="ge" value2="0"><value1>
      <action_int_accessor param="level_time"/>
    </value1></condition_compare_int></available>
    <operation><user_void_operation/></operation>
  </timer_action></on_stop_action></timer>
  <timer id="old" duration="1000"/>
  <timer id="fresh" duration="1000"/>
  <action_trigger id="wind_up"><action><scheduled_trigger_action><operation>
    <user_operation_list><operations>
      <element><user_operation_timer_start timer="doomed">
        <start_time><current_time_accessor/></start_time></user_operation_timer_start></element>
      <element><user_operation_timer_start timer="old">
        <start_time><current_time_accessor/></start_time></user_operation_timer_start></element>
      <element><user_operation_add_int object="wound" param_int="count" value="1"/></element>
    </operations></user_operation_list>
  </operation></scheduled_trigger_action></action></action_trigger>
  <action_trigger id="switch"><action><scheduled_trigger_action>
    <available><condition_and><conditions>
      <element><condition_item_count item="wound" compare="ge" count="1"/></element>
      <element><condition_item_count item="switches" compare="lt" count="1"/></element>
    </conditions></condition_and></available>
    <operation><user_operation_list><operations>
      <element><user_operation_add_int object="switches" param_int="count" value="1"/></element>
      <element><user_operation_timer_stop timer="doomed"/></element>
      <element><user_operation_timer_stop timer="old"/></element>
      <element><user_operation_timer_start timer="fresh">
        <start_time><current_time_accessor/></start_time></user_operation_timer_start></element>
    </operations></user_operation_list></operation>
  </scheduled_trigger_action></action></action_trigger>
  <action_trigger id="echo"><action><scheduled_trigger_action>
    <available><condition_and><conditions>
      <element><condition_item_count item="switches" compare="ge" count="1"/></element>
      <element><condition_item_count item="echoes" compare="lt" count="1"/></element>
    </conditions></condition_and></available>
    <operation><user_operation_list><operations>
      <element><firebase_event name="echoed"/></element>
      <element><user_operation_add_int object="echoes" param_int="count" value="1"/></element>
    </operations></user_operation_list></operation>
  </scheduled_trigger_action></action></action_trigger>
</root>)";

// The triggers run in a chain through counts: wind_up starts two timers and raises wound, which
// lets switch make the commit under test, which raises switches and lets echo log its line. Their
// conditions of less than 1 keep switch and echo to one run each.
TEST_F(ExecutableTest, KeepsAllOfACommitWhoseTimerCannotCheckItsStopActionAndNamesTheTimerOnce) {
  const EditedAssets assets;
  assets.AddGameData("broken.xml", BROKEN_STOP);
  Process game("veldra", With({"--assets", assets.Path()}), Headless());

  // Logged once switches is 1, so the commit is done and the kill cannot cut into it.
  ASSERT_TRUE(game.AwaitOutput("echoed")) << game.Output();
  game.Signal(SIGKILL);
  game.AwaitExit();

  pugi::xml_document profile;
  ASSERT_TRUE(profile.load_file((_data / "profile/profile.data").c_str()));
  // A timer counts as running while the profile has an entry for it under timers.
  const auto running = [&](const std::string& timer) {
    return !profile.select_node(("//timers/*[@key='" + timer + "']").c_str()).node().empty();
  };
  // The count, both stops and the start belong to one commit. The check that fails for doomed must
  // not lose the others.
  EXPECT_EQ(SavedCount(_data / "profile/profile.data", "switches"), 1);
  EXPECT_FALSE(running("doomed"));
  EXPECT_FALSE(running("old"));
  EXPECT_TRUE(running("fresh"));
  EXPECT_THAT(ErrorLines(game.Output()), testing::ElementsAre(HasSubstr("Timer doomed")));
}

}  // namespace
}  // namespace Testing
