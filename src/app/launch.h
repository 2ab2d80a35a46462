#pragma once

#include <optional>

#include "data/config/settings_data.h"
#include "engine/core/handler.h"

namespace Veldra {

/// What a launch of the game carries over from the one before it in the same process.
struct Restart {
  /// The beginning of the start that the launch goes on with, when new game data stopped it and it
  /// starts again with the game data that worked before; none when the player starts anew.
  std::optional<double> startBegan;
};

/// Makes the running `Engine::Application` this game: its next frame is the preloader's first.
/// If start-up has to begin again, or fails and the player chooses to try again, `restart` is
/// called; it must end the application after the frame and launch a new one with what it is given.
void Launch(const ::Game::Core::Settings::GlobalSettingsDataLocalData& settings,
            const Engine::Handler<const Restart&>& restart, const Restart& carried = {});

}  // namespace Veldra
