#include "game/widgets/blur.h"

#include <memory>
#include <vector>

#include "engine/application.h"
#include "engine/display/screen.h"
#include "engine/graphics/blur.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"

namespace {

/// In design units: wide enough that no difference can be made out through it.
constexpr float BLUR_RADIUS = 22;

std::shared_ptr<Engine::Texture> BlurredScreen() {
  return std::make_shared<Engine::Texture>(Engine::Blurred(*Engine::Screen::Capture()->Picture(),
                                                           BLUR_RADIUS * Engine::Screen::Scale()));
}

}  // namespace

namespace Veldra::UI {

void UiBlur::CreateBlur(Engine::Image& image) {
  StopRoutines();
  StartRoutine(TakeSnapshot(&image));
}

void UiBlur::OnCreated() {
  if (baseUiObject && blurImage) {
    baseUiObject->OnBeforeShow.Add(this, [this] { CreateBlur(*blurImage); });
  }
}

Engine::Task<> UiBlur::TakeSnapshot(Engine::Handle<Engine::Image> image) {
  image->SetAlpha(0).SetSprite(nullptr);
  // No frame ends while the application is paused, and a panel that shows as it pauses is seen
  // until it resumes.
  if (!Engine::Application::Current().Paused()) co_await Engine::EndOfFrame();

  // No popup belongs in the background: neither this one, nor one that is making way for it.
  std::vector<Engine::Canvas*> popups;
  for (const auto* blur : Engine::Scenes::Instance().Active().GetAllInChildren<UiBlur>()) {
    auto* canvas =
        blur->baseUiObject ? blur->baseUiObject->Object().Get<Engine::Canvas>() : nullptr;
    if (canvas && canvas->Enabled()) popups.push_back(canvas);
  }
  for (auto* canvas : popups) canvas->SetEnabled(false);
  image->SetTexture(BlurredScreen()).SetAlpha(1);
  for (auto* canvas : popups) canvas->SetEnabled(true);
}

}  // namespace Veldra::UI

void Blur::Process() const { Object().Require<Engine::Image>().SetTexture(BlurredScreen()); }
