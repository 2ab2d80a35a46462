#include "framework/progress/progressive.h"

#include <utility>

namespace Game::Core::Util::Progress {

ProgressiveBase::ProgressiveBase(std::string debugName) : _debugName(std::move(debugName)) {}

void ProgressiveBase::Report(float value) {
  if (std::exchange(_progress, value) != value) EventProgress(value);
}

Progressive::Progressive(std::string debugName, float weight, Engine::Handler<float> report)
    : ProgressiveBase(std::move(debugName)), _weight(weight) {
  EventProgress.Add(std::move(report));
}

}  // namespace Game::Core::Util::Progress
