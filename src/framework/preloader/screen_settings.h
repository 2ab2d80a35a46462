#pragma once

#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Game::Core::App::Preloader {

/// Tells a `ScreenAspectScaler` on the same object what to scale.
class ScreenAspectScalerSettings : public Engine::Component {
 public:
  enum class Aspect { Free, Aspect3x4, Aspect9x16 };

  Engine::Handle<Engine::Image> ScaledScreen;
  Aspect ScaleAspect = Aspect::Free;
};

/// The parts of a loading screen that a `PreloaderProgress` on the same object drives.
class LoaderScreenSettings : public ScreenAspectScalerSettings {
 public:
  Engine::Handle<Engine::Text> PreloaderProgressText;
  Engine::Handle<Engine::Image> PreloaderProgressContainer;
  Engine::Handle<Engine::Image> PreloaderProgressBar;
};

/// The parts of the preloader's own view.
class PreloaderScreenSettings : public LoaderScreenSettings {
 public:
  Engine::Handle<Engine::Button> StartButton;
};

}  // namespace Game::Core::App::Preloader
