#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/analytics/analytics_service.h"
#include "services/analytics/steps/processor_step.h"

namespace Game::Core::Service::Analytics {

/// An analytics service that is the head of its own chain, and owns all that is behind it. The
/// parts refer to one another freely, as they all live as long as it does.
class Pipeline : private MultipleStepsEventsProcessor, public AnalyticsService {
 public:
  Pipeline() : AnalyticsService(static_cast<IEventsProcessor&>(*this)) {}

  template <class Part, class... Args>
  Part& Make(Args&&... args) {
    const auto part = std::make_shared<Part>(std::forward<Args>(args)...);
    _parts.push_back(part);
    return *part;
  }

  /// Makes a step and puts it at the end of the chain.
  template <class Step, class... Args>
  void AddStep(Args&&... args) {
    _lastStep = &_lastStep->SetNext(Make<Step>(std::forward<Args>(args)...));
  }

 private:
  std::vector<std::shared_ptr<void>> _parts;
  IEventsProcessorStep* _lastStep = this;
};

/// The address of a path on the statistics server; none if the build has no such server.
std::optional<std::string> StatisticsEndpoint(std::string_view path);

}  // namespace Game::Core::Service::Analytics
