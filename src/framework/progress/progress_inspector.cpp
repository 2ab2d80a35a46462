#include "framework/progress/progress_inspector.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/global.h"

namespace Game::Core::Util::Progress {

ProgressInspector::ProgressInspector(std::string debugName)
    : ProgressiveBase(std::move(debugName)) {}

float ProgressInspector::Weight() const {
  float weight = _complete;
  for (const auto& source : _queue) {
    if (source) weight += source->Weight();
  }
  return weight;
}

void ProgressInspector::RegisterProgressive(IProgressive& source) {
  if (source.CurrentProgress() >= 1) {
    _complete += source.Weight();
  } else if (IsPending(source)) {
    throw std::logic_error("Progressive object already queued.");
  } else {
    source.EventProgress.Add(this, [this, &source](float value) { OnProgress(source, value); });
    _queue.emplace_back(&source);
  }
  Recalculate();
}

void ProgressInspector::UnregisterProgressive(IProgressive& source) {
  if (IsPending(source)) {
    Release(source);
    Recalculate();
  } else if (source.CurrentProgress() >= 1 && _complete >= source.Weight()) {
    _complete -= source.Weight();
    Recalculate();
  }
}

void ProgressInspector::Clear() {
  for (const auto& source : std::exchange(_queue, {})) {
    if (source) source->EventProgress.RemoveAll(this);
  }
  _complete = 0;
  Report(0);
}

bool ProgressInspector::IsPending(IProgressive& source) const {
  return std::ranges::find(_queue, Engine::Handle(&source)) != _queue.end();
}

void ProgressInspector::Release(IProgressive& source) {
  source.EventProgress.RemoveAll(this);
  std::erase(_queue, Engine::Handle(&source));
}

void ProgressInspector::OnProgress(IProgressive& source, float value) {
  if (value >= 1) {
    _complete += source.Weight();
    Release(source);
  }
  Recalculate();
}

void ProgressInspector::Recalculate() {
  std::erase(_queue, Engine::Handle<IProgressive>());
  float done = _complete;
  for (const auto& source : _queue) done += source->Weight() * source->CurrentProgress();
  const float total = Weight();
  Report(total > 0 ? std::clamp(done / total, 0.0F, 1.0F) : 0);
}

ProgressInspector& ProgressInspectorProvider::PreloaderProgress() {
  return Engine::Global<ProgressInspectorProvider>()._preloaderProgress;
}

}  // namespace Game::Core::Util::Progress
