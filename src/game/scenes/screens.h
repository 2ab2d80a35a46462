#pragma once

#include "engine/particles/particle_settings.h"
#include "game/scenes/kit.h"

// The screens of the main scene, each added to its canvas by a file of its own.

namespace Veldra::SceneManagement::Modules {
class Game;
class StartMenu;
}  // namespace Veldra::SceneManagement::Modules

namespace Veldra::Core::Gameplay {
class GameView;
class Hint;
}  // namespace Veldra::Core::Gameplay

namespace Veldra::Core::Tutorial {
class Tutorial;
}

namespace Veldra::Scenes {

using SceneManagement::Modules::Game;
using SceneManagement::Modules::StartMenu;

/// Starts decoding the start screen's pictures, which the first screen shows.
void PreloadStartScreen();
void AddStartScreen(SceneObject& canvas, Form form);
void AddLevelScreen(SceneObject& canvas, Form form);
void AddCompleteScreen(SceneObject& canvas, Form form);
void AddConsentPopup(SceneObject& canvas);

// Parts of the start screen.
void FillPacksPage(SceneObject& page, StartMenu& menu, Form form);

// Parts of the level's screen.
/// A burst of stars, which fly about as far as `radius`.
Engine::ParticleSettings Stars(float radius);
/// The two pictures, as large as `room` allows, with all that appears on them.
void AddPictures(SceneObject& room, Core::Gameplay::GameView& view);
void AddProgressRow(SceneObject& row, Core::Gameplay::GameView& view);
Core::Gameplay::Hint& AddHintMarkers(SceneObject& parent);
/// The captions appear in `captionArea`.
Core::Tutorial::Tutorial& AddTutorial(SceneObject& parent, SceneObject& captionArea,
                                      Button& hintButton);
void AddLevelPopups(SceneObject& screen, Game& game);
void AddLoadingPanels(SceneObject& canvas, Game& game);

// Parts of the complete screen.
BaseUIObject& AddRateRequest(SceneObject& screen);

}  // namespace Veldra::Scenes
