#pragma once

#include "data/config/settings_data.h"
#include "engine/core/handler.h"

namespace Veldra {

/// Makes the running `Engine::Application` this game: its next frame is the preloader's first.
/// If start-up fails and the player chooses to try again, `restart` is called; it must end the
/// application after the frame and launch a new one.
void Launch(const ::Game::Core::Settings::GlobalSettingsDataLocalData& settings,
            const Engine::Handler<>& restart);

}  // namespace Veldra
