/*
 * Describes what the main scene consists of without building it yet. The controller receives two
 * named builders, one for the sounds and one for the screens, and the latter offers a phone and a
 * tablet version of the same canvas. Both versions come from one function and differ only in the
 * `Form` passed on.
 */
#include "game/scenes/main_scene.h"

#include <string>
#include <vector>

#include "engine/widgets/canvas.h"
#include "game/main/main_scene_controller.h"
#include "game/scenes/screens.h"
#include "game/sound/sound_manager.h"

namespace Veldra::Scenes {
namespace {

using SceneManagement::Prefab;

void BuildSounds(SceneObject& object) {
  namespace Sounds = Core::Sounds;
  constexpr int NOTES = 8;
  constexpr auto MUSIC = Core::SoundType::Music;

  // The names run from found_difference_1 to found_difference_8, both ends included, and stay in
  // rising order in the list. A clip must exist for every number up to `NOTES`.
  std::vector<std::string> risingScale;
  for (int note = 1; note <= NOTES; ++note) {
    risingScale.push_back("found_difference_" + std::to_string(note));
  }
  object.Add<Core::SoundManager>(std::vector<Core::SoundSettings>{
      {.name = Sounds::GAME_AMBIENT, .audioClips = {"game_ambient"}, .type = MUSIC, .loop = true},
      {.name = Sounds::START_MENU_AMBIENT,
       .audioClips = {"start_menu_ambient"},
       .type = MUSIC,
       .loop = true},
      {.name = Sounds::FOUND_DIFFERENCE, .audioClips = risingScale},
      {.name = Sounds::MISS, .audioClips = {"fail"}},
      {.name = Sounds::HINT, .audioClips = {"hint"}},
      {.name = Sounds::TICK, .audioClips = {"tick"}, .loop = true},
      {.name = Sounds::TIME_IS_UP, .audioClips = {"time_is_up"}},
      {.name = Sounds::LEVEL_COMPLETE, .audioClips = {"level_complete"}},
      {.name = Sounds::BUTTON_TAP, .audioClips = {"button_tap"}}});
}

Prefab Screens(std::string name, Form form) {
  // The form is captured by value because the builder runs after this function has returned.
  return {std::move(name), [form](SceneObject& canvas) {
            canvas.SetTag("Canvas");
            canvas.Add<Engine::Canvas>();
            Backdrop(canvas);
            // Later children cover earlier ones, so the consent popup comes last, above the start,
            // level and complete screens.
            AddStartScreen(canvas, form);
            AddLevelScreen(canvas, form);
            AddCompleteScreen(canvas, form);
            AddConsentPopup(canvas);
          }};
}

void SelectScreens(SceneObject& object) {
  object.Add<SceneManagement::PrefabSelector>(Screens("UI_Phone", Form::Phone),
                                              Screens("UI_Tablet", Form::Tablet));
}

}  // namespace

void BuildMainScene(SceneObject& root) {
  using SceneManagement::Controllers::MainSceneController;
  root.AddChild(MainSceneController::OBJECT_NAME).Add<MainSceneController>().bootstrapObjects = {
      {"Sounds", BuildSounds}, {"UI", SelectScreens}};
}

}  // namespace Veldra::Scenes
