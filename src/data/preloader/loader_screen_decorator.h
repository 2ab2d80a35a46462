#pragma once

#include "data/config/locale_service.h"
#include "engine/scene/scene_object.h"
#include "framework/preloader/preloader_progress.h"
#include "framework/preloader/screen_aspect_scaler.h"
#include "framework/services/service_locator.h"

namespace Game::Core::App::Preloader {

/// The bar of a loading screen that is shown after start-up. It runs while it is enabled, and keeps
/// the screen's image covering the canvas.
class LoaderScreenDecorator : public PreloaderProgress {
 private:
  void OnCreated() override {
    PreloaderProgress::OnCreated();
    Object().Add<ScreenAspectScaler>();
  }
  void OnEnabled() override {
    const auto& locale = RequireService<Core::Service::Locale::ILocaleService>();
    StartProgressAnimation(locale.GetLocalized("loader_progress.label").value_or(""));
  }
  void OnDisabled() override { StopProgressAnimation(); }
};

}  // namespace Game::Core::App::Preloader
