#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string_view>

#include "content/levels/level_actions.h"
#include "content/levels/level_contexts.h"
#include "content/levels/levels.h"
#include "engine/display/screen.h"
#include "game/sound/sound_manager.h"
#include "rules/game/game_actions.h"
#include "support/launched_game.h"

namespace Testing {

namespace Pictures = Game::Data::Pictures;
namespace Sounds = Veldra::Core::Sounds;

/// The real game, and ways to see how its level stands.
class LevelFixture : public testing::Test, public LaunchedGame {
 protected:
  using LaunchedGame::LaunchedGame;
  using LaunchedGame::Run;

  /// Launches the game for a player who knows it, and starts the first level.
  void LaunchIntoLevel(Engine::Vec2Int screen = {720, 1280}) {
    LaunchIntoTutorial(screen);
    Veldra::InvokeAction(Rules().SetUserNotNew(), "set_user_not_new");
    Launch(screen);
    StartLevel();
  }

  /// Spares a test the frames until the clock has run down to this.
  static void SkipTo(float secondsLeft) {
    CurrentLevel().timer->Set(secondsLeft);
    CurrentLevel().timer->Go();
  }
  /// Lets the time run out.
  void Dawdle() {
    SkipTo(0.1F);
    AwaitSight("TimeUp");
  }
  /// Spreads two fingers over the middle of the screen.
  void ZoomIn(float factor = 2) {
    const auto size = Engine::Screen::Size().ToVec2();
    Pinch(size / 2, size.x / 8, size.x / 8 * factor);
    Step();
  }

  static Veldra::Data::Common::GameData& Rules() { return Veldra::CurrentGameData(); }
  static int LevelsPassed() {
    return Veldra::CurrentPack().Current().GetValue(Veldra::CurrentUser());
  }
  static Veldra::Core::Gameplay::Picture& Picture() { return *CurrentLevel().Picture(); }
  static float SecondsLeft() { return CurrentLevel().timer->SecondsLeft(); }
  static bool ClockRuns() { return !CurrentLevel().Paused(); }
  static float Zoom() { return Picture().TopView().Zoom(); }

  static const Engine::AudioSource& Source(std::string_view sound) {
    return Veldra::Core::SoundManager::Sound(sound)->Source();
  }
  static bool Hears(std::string_view sound) { return Source(sound).IsPlaying(); }

  static bool Ran(const Veldra::Data::Actions::UserAction* action) {
    return action->CurrentContext() != nullptr;
  }
  /// What the action was told when it last ran.
  template <class Context>
  static const Context& Told(const Veldra::Data::Actions::UserAction* action) {
    return dynamic_cast<const Context&>(Veldra::Required(action->CurrentContext(), "A run"));
  }
};

}  // namespace Testing
