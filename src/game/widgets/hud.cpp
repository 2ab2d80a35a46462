/*
 * Small components that set up or refresh the widgets on their own objects. Some act once, on
 * creation or on the first frame, while others go on reacting: the connection service's events
 * switch a button on and off, and a repeating routine turns the frames counted by the updates into
 * a displayed rate.
 */
#include "game/widgets/hud.h"

#include <cmath>
#include <optional>
#include <string>

#include "content/connectivity/internet_service.h"
#include "engine/animation/animation_controller.h"
#include "engine/core/app_info.h"
#include "engine/locale/localization.h"
#include "engine/widgets/controls.h"
#include "game/current_game.h"

namespace Veldra::UI {

void GetTimeButton::OnFirstFrame() {
  _adSign->SetEnabled(true);
  // The offset replaces the old right edge instead of adding to it: 40 gives -40, whatever was
  // there.
  _text->Object().SetOffsetMax({-_adTextOffset, _text->Object().OffsetMax().y});
}

void InternetButton::SetActive(bool isActive) {
  _isActive = isActive;
  Object().Require<Engine::Button>().SetInteractable(_isActive || _alwaysActive);
}

void InternetButton::SetAlwaysActive(bool alwaysActive) {
  _alwaysActive = alwaysActive;
  // Applies the stored connection state again, so the new flag takes effect without waiting for a
  // connection event.
  SetActive(_isActive);
}

void InternetButton::OnCreated() {
  const Engine::Handler<> connected{this, [this] { SetActive(true); }};
  const Engine::Handler<> disconnected{this, [this] { SetActive(false); }};
  // Runs before the check, so the button starts unusable, unless it is always active, until an
  // answer comes.
  disconnected();
  auto& internet = RequireService<Service::IInternetService>();
  internet.CheckConnection(connected, disconnected);
  internet.OnConnect.Subscribe(connected);
  internet.OnDisconnect.Subscribe(disconnected);
}

void VersionInfo::OnCreated() {
  auto& text = Object().Require<Engine::Text>();
  text.SetText(Engine::FillParameters(text.GetText(),
                                      [](const std::string& name) -> std::optional<std::string> {
                                        if (name == "0") return Engine::AppInfo::Current().version;
                                        if (name == "1")
                                          return CurrentGameData().Version().value_or("");
                                        return std::nullopt;
                                      }));
}

}  // namespace Veldra::UI

void ProgressSign::OnCreated() {
  Object().Require<Engine::Toggle>().Changed.Add(this, [this](bool on) {
    if (!on) return;
    _particles->Play();
    Object().Require<Engine::AnimationController>().SetTrigger(CHECKED);
  });
}

void FpsCounter::OnEnabled() {
  // Ends a count left from an earlier enabling, as two at once would zero each other's frames.
  StopRoutines();
  StartRoutine(Count());
}

Engine::Task<> FpsCounter::Count() {
  // An interval of zero or less ends the routine at once, which also keeps the division below from
  // zero.
  while (_deltaTime > 0) {
    _frameCount = 0;
    co_await Engine::Seconds(_deltaTime);
    // With 500 milliseconds, 30 counted frames give 30 / 0.5 = 60.
    const auto rate = std::lrint(static_cast<float>(_frameCount) / _deltaTime);
    Object().Require<Engine::Text>().SetText(std::to_string(rate));
  }
}
