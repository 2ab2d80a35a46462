#include "framework/preloader/preloader_progress.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"

namespace Game::Core::App::Preloader {

void PreloaderProgress::StartProgressAnimation(std::string progressText) {
  StopProgressAnimation();
  if (const auto label = _preloaderScreen->PreloaderProgressText) {
    label->SetText(std::move(progressText));
  }
  _progressAnimation = StartRoutine(Fill());
}

void PreloaderProgress::OnCreated() {
  _preloaderScreen = &Object().Require<LoaderScreenSettings>();
}

Engine::Task<> PreloaderProgress::Fill() {
  while (true) {
    co_await Engine::NextFrame();
    _currentPoints = std::min(_currentPoints + 1, NumPoints);
    _preloaderScreen->PreloaderProgressBar->SetFillAmount(static_cast<float>(_currentPoints) /
                                                          NumPoints);
  }
}

}  // namespace Game::Core::App::Preloader
