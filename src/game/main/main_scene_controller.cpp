/*
 * Finishes the boot of the main scene: it finds the canvas, sets the language, prepares the banner
 * and fixes the frame rate. The start menu is named as the module to open by default.
 */
#include "game/main/main_scene_controller.h"

#include "content/connectivity/internet_service.h"
#include "engine/core/log.h"
#include "engine/device/system_language.h"
#include "engine/display/screen.h"
#include "engine/locale/localization.h"
#include "game/current_game.h"
#include "game/menus/start_menu.h"
#include "services/ads/ad_service_interface.h"

namespace Veldra::SceneManagement::Controllers {
namespace {

constexpr int BANNER_WIDTH = 320;
constexpr int BANNER_HEIGHT = 50;
constexpr int FRAMES_PER_SECOND = 60;

void UseDeviceLanguage() {
  auto& texts = Engine::Localization::Current();
  texts.SetLanguage(texts.LanguageFor(Engine::LanguageName(Engine::CurrentSystemLanguage())));
}

Engine::Task<> NoteFirstScreen() {
  // Waits for the frame to end, so that the message is logged after it and not during the boot.
  co_await Engine::EndOfFrame();
  Engine::Log::Debug("The first screen is shown");
}

}  // namespace

const std::type_info* MainSceneController::DefaultActiveModule() const {
  return &typeid(Modules::StartMenu);
}

void MainSceneController::AfterBoot() {
  // Done first, because UI() dereferences this handle.
  _ui = &Required(GetSceneObject("UI"), "The object \"UI\"").Require<Engine::Canvas>();
  UseDeviceLanguage();
  // A table that comes later may bring the device's language.
  Engine::Localization::Current().Changed.Add(this, UseDeviceLanguage);

  auto& ads = RequireService<Service::IAdService>();
  // The banner is set up before the subscription, so a connection cannot ask for it to load
  // without its size.
  ads.InitBanner(BANNER_WIDTH, BANNER_HEIGHT);
  RequireService<Service::IInternetService>().OnConnect.Subscribe(
      {&ads, &Service::IAdService::LoadBanner});
  Engine::Screen::SetTargetFrameRate(FRAMES_PER_SECOND);
  StartRoutine(NoteFirstScreen());
}

}  // namespace Veldra::SceneManagement::Controllers
