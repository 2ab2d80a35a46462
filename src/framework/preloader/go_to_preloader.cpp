#include "framework/preloader/go_to_preloader.h"

#include "engine/core/global.h"
#include "engine/scene/scenes.h"

namespace Game::Core::App::Preloader {
namespace {

struct PreloaderState {
  bool IsComplete = false;
};

}  // namespace

bool GoToPreloader::PreloaderComplete() { return Engine::Global<PreloaderState>().IsComplete; }

void GoToPreloader::MarkComplete() { Engine::Global<PreloaderState>().IsComplete = true; }

void GoToPreloader::InitializeGoTo() {
  // A scene that is loaded singly becomes the active one.
  if (!PreloaderComplete()) Engine::Scenes::Instance().Load(_preloaderSceneName);
}

}  // namespace Game::Core::App::Preloader
