/*
 * Assembles the tracking pipeline: a clock and the milestone handler first, then, if there is an
 * endpoint to upload to, the timer, storage, sender and delivery, and last the steps. Later parts
 * are built from references to earlier ones, so the order of the calls matters.
 */
#include "services/tracking/track_factory.h"

#include <string>

#include "engine/scene/scenes.h"
#include "services/analytics/pipeline.h"
#include "services/analytics/steps/info_steps.h"
#include "services/analytics/steps/logger_steps.h"
#include "services/tracking/track_handler.h"

namespace Game::Core::Service::Analytics {
namespace {

constexpr const char* UPLOAD_PATH = "/api/mobile/track/v1/track";

/// The preloader goes with its scene; a retry lost with it would hold up every later milestone.
Engine::Component& NewPersistentTimerHost() {
  return Engine::Scenes::Instance().Persistent().AddChild("TrackTimer").Add<Engine::Component>();
}

}  // namespace

std::unique_ptr<ITrackAnalyticsService> TrackFactory::CreateTrackAnalytics() {
  auto pipeline = std::make_unique<Pipeline>();
  const auto& time = pipeline->Make<Time>();
  // Made before the endpoint is looked up, so that `TrackHandler::Track` finds a tracker and does
  // not throw when there is no server.
  pipeline->Make<TrackHandler>(*pipeline, time);

  const auto endpoint = StatisticsEndpoint(UPLOAD_PATH);
  if (!endpoint) return pipeline;

  auto& timer = pipeline->Make<RoutineTimer>(NewPersistentTimerHost());
  auto& storage = pipeline->Make<PreferencesPersistenceStorage>();
  const auto& runs = pipeline->Make<AppRunHandler>(storage, *pipeline, time);
  auto& sender = pipeline->Make<JsonEventsSender>(*endpoint);
  auto& delivery = pipeline->Make<GuaranteedDeliveryEventsLogger>(sender, timer);

  pipeline->AddStep<AddAppInfoStep>();
  pipeline->AddStep<AddSystemInfoStep>();
  pipeline->AddStep<AddAppRunInfoStep>(runs);
  // The steps that add information are put in before the one that is given the delivery.
  pipeline->AddStep<EventsProcessor>(delivery);
  return pipeline;
}

}  // namespace Game::Core::Service::Analytics
