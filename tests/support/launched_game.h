#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "app/launch.h"
#include "data/config/global_settings.h"
#include "engine/scene/scenes.h"
#include "engine/web/web_request.h"
#include "engine/widgets/view.h"
#include "game/current_game.h"
#include "game/level/game.h"
#include "game/tutorial/tutorial.h"
#include "support/player.h"
#include "support/test_app.h"

namespace Testing {

/// The real game, from its preloader on, with a player in front of it. Controls go by the names of
/// their objects, such as "play" or "pause_continue".
class LaunchedGame : public TestApp, public Player {
 public:
  using Level = Veldra::SceneManagement::Modules::Game;

  /// Long enough for any screen or popup to finish appearing.
  static constexpr double SETTLE = 0.7;

  explicit LaunchedGame(const std::filesystem::path& assets = Engine::DefaultAssetsPath())
      : TestApp(assets),
        Player(static_cast<TestApp&>(*this)),
        settings(Game::Core::Settings::GlobalSettings::Load(assets)) {}

  /// What the next launch is built with.
  Game::Core::Settings::GlobalSettingsDataLocalData settings;
  /// Whether requests are timed by the test's clock rather than the machine's.
  bool timedByTheTestsClock = false;
  bool restartRequested = false;

  /// Quits whatever was running and launches the game, which begins with the next frame. After a
  /// restart that the game asked for, the launch carries what the restart gave, as `main` does.
  void Begin(Engine::Vec2Int screen = {720, 1280}) {
    Relaunch();
    if (timedByTheTestsClock) Engine::SetWebClock(Clock());
    restartRequested = false;
    Resize(screen.x, screen.y);
    Veldra::Launch(
        settings,
        [this](const Veldra::Restart& next) {
          restartRequested = true;
          _restart = next;
        },
        std::exchange(_restart, {}));
  }

  /// Launches the game and waits for the start menu.
  void Launch(Engine::Vec2Int screen = {720, 1280}) {
    Begin(screen);
    AwaitSight("play");
  }

  /// Launches a new player's game, accepts the consent and waits in the tutorial's first step.
  void LaunchIntoTutorial(Engine::Vec2Int screen = {720, 1280}) {
    Begin(screen);
    AwaitSight("consent_accept");
    AwaitLevel();
    Click("consent_accept");
  }

  /// Launches a new player's game, plays its first level and goes to the start menu.
  void LaunchPastTutorial(Engine::Vec2Int screen = {720, 1280}) {
    LaunchIntoTutorial(screen);
    FinishLevel();
    Click("complete_menu");
  }

  /// Waits for the object to appear, and then for its animation.
  void AwaitSight(std::string_view name) {
    if (!RunUntil([name] { return Sees(name); })) {
      throw std::runtime_error("\"" + std::string(name) + "\" never appeared");
    }
    Run(SETTLE);
  }
  void AwaitLevel() { AwaitSight("TopPicture"); }

  /// Taps a control and lets the screen settle.
  void Click(std::string_view name) {
    Tap(name);
    Run(SETTLE);
  }
  void PressBack() {
    Press(Engine::Key::Escape);
    Run(SETTLE);
  }
  /// Taps a control that starts a level, and waits for the picture.
  void StartLevel(std::string_view control = "play") {
    Click(control);
    AwaitLevel();
  }

  static Level& CurrentLevel() {
    return *Veldra::SceneManagement::SceneController::Instance().GetSceneModule<Level>();
  }

  /// Taps the first difference that is still to be found.
  void FindOne(bool onTopPicture = true) {
    const auto* difference = CurrentLevel().Picture()->GetNotFoundDifference();
    ASSERT_NE(difference, nullptr);
    const auto& view = onTopPicture ? difference->TopView() : difference->BottomView();
    Tap(view.Object().WorldPosition());
  }

  /// Taps a place on the top picture where nothing differs.
  void Miss() {
    const auto picture = Require("TopPicture").WorldPlacement();
    for (float x = 0.1F; x < 1; x += 0.1F) {
      const auto point = picture.toScreen.MapPoint(picture.rect.PointAt({x, 0.5F}));
      if (Engine::View::HitTest(point).at(0)->Name() == "Picture") return Tap(point);
    }
    FAIL() << "The picture is covered";
  }

  /// Finds what is left, on either picture in turn, and waits for the complete screen.
  void FinishLevel() {
    for (int left = CurrentLevel().Picture()->DifferencesLeft(); left > 0; --left) {
      FindOne(/*onTopPicture=*/left % 2 == 0);
      Run(0.1);
    }
    AwaitSight("Medal");
  }

  /// Whether this very text is on the screen.
  static bool Reads(std::string_view text) {
    for (const auto& shown : Texts()) {
      if (shown == text) return true;
    }
    return false;
  }

 private:
  Veldra::Restart _restart;
};

}  // namespace Testing
