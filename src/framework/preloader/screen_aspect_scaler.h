#pragma once

#include "engine/widgets/canvas.h"
#include "framework/preloader/screen_settings.h"

namespace Game::Core::App::Preloader {

/// Keeps a full-screen image scaled so that it covers its canvas, overflowing along one side.
class ScreenAspectScaler : public Engine::Component {
 private:
  void OnUpdate() override;
  void OnFirstFrame() override { OnUpdate(); }
  void OnDisabled() override;
  void Scale(Engine::SceneObject& image, Engine::Vec2 canvasSize);

  Engine::Handle<ScreenAspectScalerSettings> _settings;
  Engine::Handle<Engine::Canvas> _canvas;
  float _scale = 0;
};

}  // namespace Game::Core::App::Preloader
