/*
 * Joins the configured statistics server and a path without adding a separator; with no server
 * configured there is no endpoint.
 */
#include "services/analytics/pipeline.h"

#include "data/config/global_settings.h"

namespace Game::Core::Service::Analytics {

std::optional<std::string> StatisticsEndpoint(std::string_view path) {
  const std::string& server = Settings::GlobalSettings::DataLocal().statisticsServerUrl;
  if (server.empty()) return std::nullopt;
  return server + std::string(path);
}

}  // namespace Game::Core::Service::Analytics
