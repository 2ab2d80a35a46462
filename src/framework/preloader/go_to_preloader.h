#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace Game::Core::App::Preloader {

/// For a scene that must not run before the preloader: if it is started first, this loads the
/// preloader's scene in its place.
class GoToPreloader : public Engine::Component {
 public:
  static constexpr const char* PRELOADER_SCENE = "PreloaderScene";

  explicit GoToPreloader(std::string preloaderSceneName = PRELOADER_SCENE)
      : _preloaderSceneName(std::move(preloaderSceneName)) {}

  /// Whether the preloader has started.
  static bool PreloaderComplete();

 protected:
  static void MarkComplete();

  void OnCreated() override { InitializeGoTo(); }
  virtual void InitializeGoTo();

 private:
  std::string _preloaderSceneName;
};

}  // namespace Game::Core::App::Preloader
