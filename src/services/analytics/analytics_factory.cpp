#include "services/analytics/analytics_factory.h"

#include "services/analytics/handlers/ad_handlers.h"
#include "services/analytics/pipeline.h"
#include "services/analytics/steps/holding_steps.h"
#include "services/analytics/steps/info_steps.h"
#include "services/analytics/steps/logger_steps.h"

namespace Game::Core::Service::Analytics {
namespace {

constexpr const char* UPLOAD_PATH = "/api/mobile/analytics/v1/track";

}  // namespace

std::unique_ptr<IAnalyticsService> AnalyticsFactory::CreateAnalyticsService(
    IRuntimeService& runtimeService, IAdService& adService) {
  auto pipeline = std::make_unique<Pipeline>();
  const auto endpoint = StatisticsEndpoint(UPLOAD_PATH);
  if (!endpoint) return pipeline;

  auto& timer = pipeline->Make<RuntimeServiceTimer>(runtimeService);
  const auto& time = pipeline->Make<Time>();
  auto& storage = pipeline->Make<PreferencesPersistenceStorage>();
  auto& pause = pipeline->Make<ApplicationRuntimePause>(runtimeService);

  auto& sender = pipeline->Make<OstrelEventsSender>(*endpoint);
  auto& delivery = pipeline->Make<GuaranteedDeliveryEventsLogger>(sender, timer);
  auto& consentGate = pipeline->Make<GdprEventsLoggerWrapper>(delivery, adService);

  // From here on the order matters: it is the order in which the parts hear of a pause and of the
  // service's completion. The "app_view" of a resume, for one, must get ahead of the new hold.
  auto& sessions = pipeline->Make<SessionHandler>(*pipeline, time, storage, pause);
  const auto& install = pipeline->Make<AppInstallHandler>(*pipeline, storage, time);
  pipeline->Make<AdHandler>(*pipeline, adService);

  pipeline->AddStep<WaitForEngagementStep>(pause, time);
  pipeline->AddStep<AddAdvertisingInfoStep>(*pipeline);
  pipeline->AddStep<AddAppInfoStep>();
  pipeline->AddStep<AddSystemInfoStep>();
  pipeline->AddStep<AddSessionInfoStep>(sessions);
  pipeline->AddStep<AddAppInstallInfoStep>(install);
  pipeline->AddStep<BatchEventsLoggerStep>(consentGate, pause, timer);
  return pipeline;
}

}  // namespace Game::Core::Service::Analytics
