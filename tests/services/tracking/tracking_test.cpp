/*
 * Checks the tracking pipeline by the batches that reach the loopback server: their order, their
 * exact keys, and what survives a relaunch or a stalled request. Tests start the service through
 * the shared fixture, then take batches one by one with NextBatch, so each must be read in the
 * order it was posted.
 */
#include "engine/web/web_request.h"
#include "services/tracking/track_handler.h"
#include "services/uploads_fixture.h"

namespace Game::Core::Service::Analytics {
namespace {

using testing::ElementsAre;
using TrackingTest = UploadsTest;

TEST_F(TrackingTest, TrackingReportsTheDeviceFirstAndNeedsNoConsent) {
  const int launch = Time().CurrentTime();
  StartTracking();
  TrackHandler::Track(TrackType::Load, "app_started");

  const Json device = NextBatch();
  const Json started = NextBatch();

  // Starts with a space because it is appended to the keys of each event. Keys are compared in the
  // order they were sent.
  const std::string commonKeys =
      " app_id app_version app_installer app_is_dev_build custom_id device_id device_type device_os"
      " device_os_version device_language device_model device_tz_offset app_run_count"
      " first_open_time nonce";
  ASSERT_THAT(NamesOf(device), ElementsAre("device_info"));
  EXPECT_EQ(KeysOf(device[0]),
            "event_name processor_type graphics_device_version processor_count processor_frequency"
            " battery_level graphics_device_type graphics_memory_size graphics_device_id"
            " graphics_device_vendor_id system_memory_size" +
                commonKeys);
  EXPECT_GT(device[0]["processor_count"], 0);
  ASSERT_THAT(NamesOf(started), ElementsAre("app_started"));
  EXPECT_EQ(
      KeysOf(started[0]),
      "event_name track_index track_type track_id time_elapsed time_elapsed_diff" + commonKeys);
  EXPECT_EQ(started[0]["app_run_count"], 1);
  EXPECT_EQ(started[0]["app_is_dev_build"], DEVELOPMENT_BUILD);

  app.Relaunch();
  app.Clock().Advance(100);
  StartTracking();
  const Json secondRun = NextBatch().at(0);
  EXPECT_EQ(secondRun["app_run_count"], 2);
  // The clock has moved on by 100 seconds, so only a stored value can still equal the first
  // launch.
  EXPECT_EQ(secondRun["first_open_time"], launch);
}

TEST_F(TrackingTest, AStalledMilestoneIsGivenUpAndSentAgainAcrossSceneLoads) {
  auto& scenes = Engine::Scenes::Instance();
  scenes.Register("Next", [](Engine::SceneObject&) {});
  server.Stall(TRACK_PATH);
  Engine::SetWebStallLimit(0.5);
  StartTracking();
  // The server lists a request even while it stalls the answer, so the batch can be read here.
  const Json stalled = NextBatch();
  TrackHandler::Track(TrackType::Load, "meanwhile");

  // The condition has a side effect: each check loads the scene again, so the retry must survive
  // repeated loads. The stalled request is the first, so a size above 1 means that another has
  // arrived.
  ASSERT_TRUE(app.RunUntil([&] {
    scenes.Load("Next");
    return server.Requests().size() > 1;
  }));

  const Json retry = NextBatch();
  // The batch given up goes behind the event tracked since, and is resent unchanged, nonce
  // included.
  ASSERT_THAT(NamesOf(retry), ElementsAre("meanwhile", "device_info"));
  EXPECT_EQ(retry[1], stalled[0]);
}

}  // namespace
}  // namespace Game::Core::Service::Analytics
