#pragma once

#include <memory>

#include "engine/animation/animation_controller.h"
#include "engine/particles/particle_effect.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "framework/promise/deferred.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::UI {

/// The gift window: one view in which the gift is opened, and one in which the level pack that it
/// held is claimed.
class GiftView : public QuillonUI::Core::BaseUIObject {
 public:
  /// The trigger of `giftAnimation`.
  static constexpr const char* APPEAR = "Appear";

  Engine::Handle<BaseUIObject> getGiftView;
  Engine::Handle<BaseUIObject> claimGiftView;
  Engine::Handle<Engine::Button> getGiftButton;
  Engine::Handle<Engine::Button> claimGiftButton;
  Engine::Handle<Engine::Button> closeGiftWindowButton;
  /// The pack's card.
  Engine::Handle<Engine::SceneObject> pack;
  Engine::Handle<Engine::Image> packIcon;
  Engine::Handle<Engine::AnimationController> giftAnimation;
  Engine::Handle<Engine::ParticleEffect> getGiftAnimation;
  /// Its object has a `Group` too.
  Engine::Handle<Engine::ParticleEffect> receivedPackAnimation;

  Engine::Event<> OnClose;
  Engine::Event<> OnClaimBonus;

  using BaseUIObject::Show;
  /// Opens the window on the unopened gift.
  void Show();
  void ShowClaimView();
  void SetPackIcon(std::shared_ptr<Engine::Sprite> icon) const;
  void PresentAppearanceAnimation() const { giftAnimation->SetTrigger(APPEAR); }

  static void OpenGift();
  /// Hands out the daily pack bonus's next bonus, if there is one left, and shows its pack.
  void ReceiveGift();
  void ClaimGift();
  /// The card spirals into a point of the screen on `parentLayer`, and is then put back.
  Core::IPromise<> ClaimPackAnimation(Engine::Vec2 finishPosition,
                                      Engine::SceneObject& parentLayer) const;

 private:
  void OnCreated() override;
};

}  // namespace Veldra::UI
