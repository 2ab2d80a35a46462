/*
 * Takes a level from loading to its outcome, steered by a stage and a start number. Reset enters
 * Loading, SetLevel lays out the picture when it arrives, and BeginPlay attaches the handlers and,
 * given consent, starts the clock. Events of play go to the game data as actions, while booster
 * counts come back through subscriptions. Finishing, leaving and restarting pass through
 * EnterAfresh, which raises the number and so disarms the callbacks that DuringThisStart made for
 * the earlier start.
 */
#include "game/level/game.h"

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/levels/level_actions.h"
#include "content/levels/level_contexts.h"
#include "content/levels/levels.h"
#include "content/levels/picture.h"
#include "engine/core/log.h"
#include "engine/device/haptics.h"
#include "game/current_game.h"
#include "game/menus/complete_menu.h"
#include "game/menus/settings.h"
#include "game/menus/start_menu.h"
#include "game/popups/consent.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/tutorial.h"
#include "rules/game/consent.h"
#include "rules/game/game_actions.h"
#include "rules/items/items.h"
#include "services/ads/ad_service_interface.h"
#include "ui/input/input_manager.h"

namespace Veldra::SceneManagement::Modules {
namespace {

namespace Pictures = Data::Pictures;
namespace Sounds = Core::Sounds;
using Core::SoundManager;
using Core::Controllers::InputController::InputManager;
using Core::Gameplay::PictureTapContext;

// What the game data hears of why a level was given up.
constexpr int RESTARTED = 0;
constexpr int LEFT = 1;

bool IsNewUser() { return CurrentGameData().IsNewUser().GetValue(CurrentUser()); }

void Vibrate(Engine::Impact impact) {
  if (UI::Settings::GetBoolSetting("Vibration")) Engine::Haptics::Instance().Play(impact);
}

void Describe(Pictures::TapContext& context, PictureTapContext tap) {
  context.SetTouchX(tap.touchX);
  context.SetTouchY(tap.touchY);
  context.SetZoom(tap.zoom);
  context.SetScreen(tap.screen);
}

}  // namespace

template <class Callback>
auto Game::DuringThisStart(const Callback& callback) {
  // Keeps a handle and the number as it is now, not as it is when called. A picture requested
  // under number 4 that arrives after a restart has raised it to 5 is ignored, and the promise
  // waiting for it stays pending.
  return [self = Engine::Handle<Game>(this), number = _startNumber,
          callback]<class... Args>(const Args&... args)
    requires std::invocable<const Callback&, const Args&...>
  {
    if (self && self->_startNumber == number) callback(args...);
  };
}

template <class Context>
std::shared_ptr<Context> Game::Report() const {
  auto context = std::make_shared<Context>(CurrentUser());
  context->SetLevelTime(static_cast<int>(timer->TotalTime()));
  // Decided at compile time, so a context of another kind need not have these two setters.
  if constexpr (std::derived_from<Context, Pictures::LevelEndContext>) {
    context->SetHintsUseCount(_hintsCount);
    context->SetAddTimeCount(_addTimeCount);
  }
  return context;
}

// Setting up

void Game::OnCreated() {
  SceneUIModule::OnCreated();
  pauseButton->Clicked.Add(this, [this] { Pause(); });
  pauseMenu->OnContinue.Add(this, &Game::Continue);
  pauseMenu->OnExit.Add(this, &Game::BackToMenuModal);
}

void Game::OnInit() {
  timer->OnTimeIsUp.Add(this, &Game::TimeIsUpHandler);
  gameView->OnComplete.Add(this, &Game::CompleteLevel);

  const auto& game = CurrentGameData();
  auto& user = CurrentUser();
  Required(game.HintBooster(), "hint_booster").Count().Subscribe(user, {this, [this] {
                                                                          ShowHint(
                                                                              /*playSound=*/true);
                                                                        }});
  Required(game.TimeBooster(), "time_booster").Count().Subscribe(user, {this, &Game::AddTime});
  Required(game.Gdrp(), "gdrp").IsAccepted().Subscribe(user, {this, &Game::OnConsentChanged});
}

void Game::OnUpdate() {
  // The time spent watching an ad is not the player's.
  if (_stage != Stage::Away) timer->SetEnabled(!RequireService<Service::IAdService>().AdPause());
}

void Game::OnApplicationPause(bool paused) {
  // Paused also holds while a picture loads or after the time has run out, so the pause menu does
  // not come up over those.
  if (paused && !Paused() && !RequireService<Service::IAdService>().AdPause()) {
    Pause(/*immediate=*/true);
  }
}

// Starting a level

Core::IPromise<> Game::Activate() {
  // The level loads behind the popup all the same; BeginPlay holds the clock back until consent is
  // there.
  if (!ConsentAccepted()) {
    Required(_sceneController->GetSceneModule<Quillon::GDRP>(), "The consent popup")
        .SetActive(true);
  }
  return Start();
}

Core::IPromise<> Game::Start() {
  return Reset().Then([this] { return SceneUIModule::Activate(); });
}

Core::IPromise<> Game::Reset() {
  // First, as the new fade wakes whatever was waiting for the old one.
  EnterAfresh(Stage::Loading);
  SoundManager::Stop();
  SoundManager::PlayFade(Sounds::GAME_AMBIENT);
  _hintsCount = 0;
  _addTimeCount = 0;
  // Catches what is thrown before SetLevel returns its promise. A picture that fails later comes
  // through `fail` in SetLevel instead.
  try {
    const auto& pack = CurrentPack();
    levelName->SetParameter("LEVEL", std::to_string(pack.CurrentIndex(CurrentUser()) + 1));
    // BeginPlay hangs on this promise, so calling SetLevel directly lays out a picture without
    // starting play.
    return SetLevel(pack.CurrentLevel(CurrentUser())).Done({this, &Game::BeginPlay});
  } catch (const std::exception& error) {
    Engine::Log::Error("Cannot start the level: {}", error.what());
    ShowLoadFailure();
    return Core::Deferred<>().Reject(std::current_exception());
  }
}

Core::IPromise<> Game::SetLevel(const Pictures::Level& level) {
  // After Reset this is a repeat that merely raises the number again, but a direct call needs it.
  // It must precede the DuringThisStart calls below, which would otherwise capture a number about
  // to expire.
  EnterAfresh(Stage::Loading);
  gameView->Hide(/*immediate=*/true);
  PreloadNextLevels(1);

  const Core::Deferred<> laidOut;
  const auto fail = DuringThisStart([this, laidOut](const std::exception_ptr& error) {
    ShowLoadFailure();
    laidOut.Reject(error);
  });
  const auto layOut =
      DuringThisStart([this, laidOut, fail](const PicturePromise::ResultType& data) {
        if (data->Differences.empty()) {
          Engine::Log::Error("The level's picture has no differences.");
          // There is no exception to pass on, so the promise is rejected with a null pointer;
          // whoever handles it must not rethrow it unchecked.
          fail(std::exception_ptr());
          return;
        }
        LayOut(data);
        laidOut.Resolve();
      });
  ImportLevel(level).Done(layOut).Fail(fail);
  return laidOut.Promise();
}

Game::PicturePromise Game::ImportLevel(const Pictures::Level& level) {
  return level.ChoosePicture(CurrentUser()).GetData();
}

// Each import starts the next when it is done, so offsets 1 to 5 load in turn and 6 ends the
// chain. A failed import ends it too, as does a new start of the level, which begins a chain of
// its own.
void Game::PreloadNextLevels(int offset) {
  if (offset > LEVELS_TO_PRELOAD) return;
  Engine::Guarded("Preloading", [&] {
    ImportLevel(CurrentPack().CurrentLevel(CurrentUser(), offset))
        .Done(
            Engine::Handler<>(DuringThisStart([this, offset] { PreloadNextLevels(offset + 1); })));
  });
}

void Game::EnterAfresh(Stage stage) {
  _stage = stage;
  // Raised before the routines are stopped and the hint hidden, so that whatever these set off
  // already counts as late.
  ++_startNumber;
  StopRoutines();
  tutorial->Reset();
  timer->Pause(true);
  HideHint(/*immediate=*/true);
  loadFailed->Hide(/*immediate=*/true);
  loading->SetVisible(stage == Stage::Loading, /*immediate=*/true);
}

void Game::LayOut(std::shared_ptr<const Gameplay::PictureData> data) {
  gameView->SetPicture(std::move(data));
  // Sent only once there is a picture. A failed load therefore reports no start, and FailLevel
  // likewise keeps silent during Loading.
  InvokeAction(CurrentGameData().StartLevel(), "start_level",
               std::make_shared<Pictures::StartLevelContext>(CurrentUser()));
  gameView->Show(/*immediate=*/true);
  loading->Hide(/*immediate=*/true);
}

void Game::BeginPlay() {
  _stage = Stage::Playing;
  Picture()->OnFound.Add(this, &Game::FoundHandler);
  Picture()->OnFail.Add(this, &Game::FailHandler);
  // From here Pause and ShowHint refuse, as they want Playing, and the clock stands so that it
  // cannot run out during the final animation. CompleteLevel acts only in this stage.
  Picture()->OnFoundAll.Add(this, [this](Core::Gameplay::Picture&) {
    _stage = Stage::Won;
    timer->Pause(true);
  });
  timer->Set(LEVEL_SECONDS);
  ResetView();
  // Set has left the clock standing at its full time, and OnConsentChanged will start it.
  if (!ConsentAccepted()) return;

  timer->Go();
  // The exchange stands first so that the flag is cleared for a new user too; the other way round,
  // `||` would skip it and the tutorial would come up again in a later level.
  if (std::exchange(_tutorialDue, false) || IsNewUser()) {
    View().InvokeInTheEndOfFrame(DuringThisStart([this] { tutorial->Play(); }));
  }
}

void Game::ShowLoadFailure() {
  loading->Hide(/*immediate=*/true);
  loadFailed->Show(/*immediate=*/false);
}

void Game::ResetView() {
  pauseMenu->Hide(/*immediate=*/true);
  exitConfirm->Hide(/*immediate=*/true);
  HideHint(/*immediate=*/true);
  noTimeMenu->Hide(/*immediate=*/true);
}

void Game::OnConsentChanged() {
  if (!ConsentAccepted()) return;
  // There is no play to start yet. BeginPlay will find the consent given and start the clock, but
  // needs the flag to know that the tutorial is due.
  if (_stage == Stage::Loading) _tutorialDue = true;
  if (_stage != Stage::Playing) return;
  if (!timer->TimeIsUp()) timer->Go();
  tutorial->Play();
}

// Playing

void Game::FoundHandler(Gameplay::Difference& /*difference*/,
                        Core::Gameplay::DifferenceView& /*view*/, PictureTapContext tapContext,
                        int differenceIndex) {
  SoundManager::Play(Sounds::FOUND_DIFFERENCE, Picture()->DifferencesFound());
  HideHint();
  Vibrate(Engine::Impact::Medium);

  const auto context = Report<Pictures::DifferenceFoundContext>();
  context->SetDifferenceIndex(differenceIndex);
  Describe(*context, tapContext);
  InvokeAction(CurrentGameData().DifferenceFound(), "difference_found", context);
}

void Game::FailHandler(PictureTapContext tapContext) {
  // May end the level's time on the spot: with 20 seconds left, a miss takes 30, and
  // TimeIsUpHandler runs before the lines below.
  timer->MinusTime(MISS_SECONDS);
  SoundManager::Play(Sounds::MISS);
  Vibrate(Engine::Impact::Heavy);

  const auto context = Report<Pictures::DifferenceFailContext>();
  Describe(*context, tapContext);
  InvokeAction(CurrentGameData().DifferenceFail(), "difference_fail", context);
}

void Game::Hint() {
  if (_stage != Stage::Playing) return;
  // A new user gets the hint directly, without the action and so without waiting for the booster's
  // count to change.
  if (IsNewUser()) {
    ShowHint(/*playSound=*/true);
  } else {
    InvokeAction(CurrentGameData().ShowHint(), "show_hint");
  }
}

void Game::ShowHint(bool playSound) {
  // The picture is asked only during play, when BeginPlay has made sure of it. With nothing left
  // to find, no hint is counted and the input stays free.
  const auto* difference = _stage == Stage::Playing ? Picture()->GetNotFoundDifference() : nullptr;
  if (!difference) return;
  // The zoom goes back at once, before the hint is placed, and blocking the input then keeps the
  // picture still beneath it. HideHint must follow in the end, as it is what unblocks the input.
  Picture()->ResetZoom(/*immediate=*/true);
  hint->Show(*difference);
  InputManager::Controller().BlockInput();
  ++_hintsCount;
  if (playSound) SoundManager::Play(Sounds::HINT);
}

void Game::HideHint(bool immediate) {
  hint->Hide(immediate);
  InputManager::Controller().UnblockInput();
}

void Game::TimeIsUpHandler() {
  // Ignores the event if the clock has been set again by now or the module is not active.
  if (!timer->TimeIsUp() || !IsActive()) return;
  noTimeMenu->Show(/*immediate=*/false);
  HideHint();
  // The fade takes time, in which extra time may have been granted, so the clock is checked again
  // before the music changes. A restart meanwhile is caught by DuringThisStart.
  SoundManager::StopFade(Sounds::GAME_AMBIENT, DuringThisStart([this] {
                           if (timer->TimeIsUp()) SoundManager::PlayFade(Sounds::TIME_IS_UP);
                         }));
}

void Game::GetAdditionalTime() { InvokeAction(CurrentGameData().AddTime(), "add_time"); }

void Game::AddTime() {
  if (_stage != Stage::Playing && _stage != Stage::Won) return;
  noTimeMenu->Hide(/*immediate=*/false);
  timer->Set(EXTRA_SECONDS);
  timer->Go();
  ++_addTimeCount;
  Picture()->CheckComplete();
  // The music for the time being up may be playing by now, so everything is silenced before the
  // ambient sound returns.
  SoundManager::Stop();
  SoundManager::PlayFade(Sounds::GAME_AMBIENT);
}

void Game::Pause(bool immediate) {
  // Also holds for OnApplicationPause: during the tutorial, leaving the application does not open
  // the menu.
  if (_stage != Stage::Playing || tutorial->IsActive()) return;
  pauseMenu->Show(immediate);
  timer->Pause(true);
  HideHint(immediate);
}

void Game::Continue() {
  // Without the second check, closing the menu could set a spent clock going.
  if (_stage == Stage::Playing && !timer->TimeIsUp()) timer->Pause(false);
}

// Ending a level

void Game::CompleteLevel() {
  if (_stage != Stage::Won) return;
  InvokeAction(CurrentGameData().SetUserNotNew(), "set_user_not_new");
  // Animation, fade and FinishLevel follow one another. If the player leaves meanwhile,
  // EnterAfresh stops the routine, or the number no longer matches in the fade's callback, so a
  // level given up is not reported as finished too.
  StartRoutine(gameView->AnimateFinal(
      {this, [this] {
         SoundManager::StopFade(Sounds::GAME_AMBIENT, DuringThisStart([this] { FinishLevel(); }));
       }}));
}

void Game::FinishLevel() {
  // Away comes first, so BackToMenu and Reload do nothing from here on and cannot report a failure
  // as well. The timer is only paused, and Report can still read its time.
  EnterAfresh(Stage::Away);
  InvokeAction(CurrentGameData().FinishLevel(), "finish_level",
               Report<Pictures::FinishLevelContext>());
  SwitchTo<CompleteMenu>();
}

void Game::BackToMenuModal() {
  timer->Pause(true);
  exitConfirm->Show(/*immediate=*/false);
}

void Game::BackToMenu() {
  if (_stage == Stage::Away) return;
  FailLevel(LEFT);
  EnterAfresh(Stage::Away);
  timer->Stop();
  SwitchTo<StartMenu>();
}

void Game::Reload() {
  if (_stage == Stage::Away) return;
  // Has to precede Reset, which enters Loading, where FailLevel sends nothing.
  FailLevel(RESTARTED);
  Reset();
}

void Game::FailLevel(int force) {
  if (_stage == Stage::Loading) return;  // It never began.
  const auto context = Report<Pictures::FailLevelContext>();
  context->SetForce(force);
  InvokeAction(CurrentGameData().FailLevel(), "fail_level", context);
}

}  // namespace Veldra::SceneManagement::Modules
