#include "game/widgets/blur.h"

#include <memory>

#include "engine/display/screen.h"
#include "engine/graphics/blur.h"
#include "engine/graphics/texture.h"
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
  co_await Engine::EndOfFrame();

  // The panel stays out of its own background.
  auto* canvas = baseUiObject ? baseUiObject->Object().Get<Engine::Canvas>() : nullptr;
  const bool shown = canvas && canvas->Enabled();
  if (shown) canvas->SetEnabled(false);
  image->SetTexture(BlurredScreen()).SetAlpha(1);
  if (shown) canvas->SetEnabled(true);
}

}  // namespace Veldra::UI

void Blur::Process() const { Object().Require<Engine::Image>().SetTexture(BlurredScreen()); }
