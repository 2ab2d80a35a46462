#include "framework/preloader/screen_aspect_scaler.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace Game::Core::App::Preloader {
namespace {

float Ratio(ScreenAspectScalerSettings::Aspect aspect, Engine::Vec2 imageSize) {
  using enum ScreenAspectScalerSettings::Aspect;
  if (aspect == Aspect3x4) return 3.0F / 4;
  if (aspect == Aspect9x16) return 9.0F / 16;
  return imageSize.x / imageSize.y;
}

}  // namespace

void ScreenAspectScaler::OnUpdate() {
  if (!_settings) _settings = Object().Get<ScreenAspectScalerSettings>();
  if (!_canvas) _canvas = Object().GetInParents<Engine::Canvas>();
  if (_settings && _settings->ScaledScreen && _canvas) {
    Scale(_settings->ScaledScreen->Object(), _canvas->Object().Size());
  }
}

void ScreenAspectScaler::OnDisabled() {
  _settings = nullptr;
  _canvas = nullptr;
}

void ScreenAspectScaler::Scale(Engine::SceneObject& image, Engine::Vec2 canvasSize) {
  const Engine::Vec2 imageSize = image.Size();
  const float imageAspect = Ratio(_settings->ScaleAspect, imageSize);
  const float canvasAspect = canvasSize.x / canvasSize.y;
  const float scale =
      imageAspect > canvasAspect ? canvasSize.y / imageSize.y : canvasSize.x / imageSize.x;

  if (!std::isfinite(imageAspect) || !std::isfinite(canvasAspect) || !std::isfinite(scale)) {
    image.SetLocalScale(1);
  } else if (scale != _scale) {
    _scale = scale;
    image.SetLocalScale(scale);
  }
}

}  // namespace Game::Core::App::Preloader
