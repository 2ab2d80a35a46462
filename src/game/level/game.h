#pragma once

#include <memory>

#include "engine/widgets/controls.h"
#include "game/level/game_timer.h"
#include "game/level/game_view.h"
#include "game/popups/popups.h"
#include "game/scene_management/scene_module.h"
#include "ui/text/localized_text.h"

namespace Game::Data::Pictures {
class Level;
}

namespace Veldra::Core::Tutorial {
class Tutorial;
}

namespace Veldra::SceneManagement::Modules {

/// The level: it loads the picture, runs the countdown, and tells the game data what the player
/// does. It changes nothing of the player's state itself. Even hints and extra time are only asked
/// for, and come when the rules raise the count of their booster.
///
/// Each start of a level has one outcome: it is finished, left or restarted.
class Game : public SceneUIModule {
 public:
  using PicturePromise = Core::IPromise<std::shared_ptr<const Gameplay::PictureData>>;

  static constexpr int LEVELS_TO_PRELOAD = 5;
  static constexpr float LEVEL_SECONDS = 120;
  static constexpr float EXTRA_SECONDS = 60;
  static constexpr float MISS_SECONDS = 30;

  Engine::Handle<Core::Gameplay::GameView> gameView;
  Engine::Handle<Core::Localization::LocalizedText> levelName;
  Engine::Handle<UI::HUD::GameTimer> timer;
  Engine::Handle<Core::Gameplay::Hint> hint;
  Engine::Handle<Engine::Button> pauseButton;
  Engine::Handle<UI::GamePausePopup> pauseMenu;
  Engine::Handle<QuillonUI::Core::BaseUIObject> noTimeMenu;
  Engine::Handle<QuillonUI::Core::BaseUIObject> exitConfirm;
  Engine::Handle<Core::Tutorial::Tutorial> tutorial;
  // These two lie outside the module's view, which is shown only once there is a picture.
  Engine::Handle<QuillonUI::Core::BaseUIObject> loading;
  Engine::Handle<QuillonUI::Core::BaseUIObject> loadFailed;

  // What the screen's controls do.
  void Hint();
  void GetAdditionalTime();
  void Pause(bool immediate = false);
  void Continue();
  void BackToMenuModal();
  void BackToMenu();
  void Reload();
  /// After a picture has failed to load.
  void Retry() { Start(); }

  /// Whether the countdown stands.
  bool Paused() const { return !timer->IsActive(); }
  Core::Gameplay::Picture* Picture() const { return gameView->Picture(); }

  /// While the hint shows, the pictures cannot be zoomed or moved.
  void ShowHint(bool playSound);
  void HideHint(bool immediate = false);

  /// Starts the player's current level. Both promises are resolved when its picture is laid out,
  /// rejected if that cannot be loaded, and left pending if the level is left or restarted first.
  Core::IPromise<> Reset();
  Core::IPromise<> SetLevel(const ::Game::Data::Pictures::Level& level);
  static PicturePromise ImportLevel(const ::Game::Data::Pictures::Level& level);
  /// Loads the pictures of the coming levels one after another, from `offset` levels ahead.
  void PreloadNextLevels(int offset);
  void ResetView();

 private:
  enum class Stage { Away, Loading, Playing, Won };

  void OnCreated() override;
  void OnInit() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  Core::IPromise<> Activate() override;

  Core::IPromise<> Start();
  /// Ends the current start of a level, and with it whatever was still to come of that.
  void EnterAfresh(Stage stage);
  /// The callback, unless this start of a level has ended by the time it is called.
  template <class Callback>
  auto DuringThisStart(const Callback& callback);
  void LayOut(std::shared_ptr<const Gameplay::PictureData> data);
  void BeginPlay();
  void ShowLoadFailure();

  void OnConsentChanged();
  void FoundHandler(Gameplay::Difference& difference, Core::Gameplay::DifferenceView& view,
                    Core::Gameplay::PictureTapContext tapContext, int differenceIndex);
  void FailHandler(Core::Gameplay::PictureTapContext tapContext);
  void TimeIsUpHandler();
  void AddTime();
  void CompleteLevel();
  void FinishLevel();
  void FailLevel(int force);
  /// A context for the level's actions, with what all of its kind report.
  template <class Context>
  std::shared_ptr<Context> Report() const;

  Stage _stage = Stage::Away;
  int _startNumber = 0;
  int _hintsCount = 0;
  int _addTimeCount = 0;
  bool _tutorialDue = false;  ///< Consent came while the picture was loading.
};

}  // namespace Veldra::SceneManagement::Modules
