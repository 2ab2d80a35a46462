#pragma once

#include <string>

#include "framework/preloader/screen_settings.h"

namespace Game::Core::App::Preloader {

/// A loading screen's bar and label. The bar fills in a few frames, whatever is really loading: it
/// only shows that the game is alive.
class PreloaderProgress : public Engine::Component {
 public:
  static constexpr int NumPoints = 5;

  void StartProgressAnimation(std::string progressText);
  /// The bar keeps its fill.
  void StopProgressAnimation() { _progressAnimation.Stop(); }

 protected:
  void OnCreated() override;

 private:
  Engine::Task<> Fill();

  int _currentPoints = 0;
  Engine::Routine _progressAnimation;
  Engine::Handle<LoaderScreenSettings> _preloaderScreen;
};

}  // namespace Game::Core::App::Preloader
