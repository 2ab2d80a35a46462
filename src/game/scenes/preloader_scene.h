#pragma once

#include "game/main/start_up_failure_view.h"

namespace Veldra::Scenes {

inline constexpr const char* PRELOADER_VIEW_TAG = "PreloaderView";

/// What the player sees while the game starts: its name and a bar. Gives the view that takes the
/// bar's place if start-up fails.
Core::App::StartUpFailureView& BuildPreloaderScene(Engine::SceneObject& root);

}  // namespace Veldra::Scenes
