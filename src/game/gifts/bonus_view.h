#pragma once

#include <optional>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_curve.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "framework/promise/deferred.h"
#include "game/gifts/progress_scale.h"

namespace Veldra::UI {

/// The toolbar of the gift that is earned by finding differences: a bar of the progress towards the
/// next one, or an invitation to open the one that waits.
class BonusView : public QuillonUI::Core::BaseUIObject {
 public:
  /// The boolean of `giftShakeAnimation`.
  static constexpr const char* SHAKING = "Shaking";

  Engine::Handle<Engine::Text> tapToOpenText;
  Engine::Handle<Engine::Text> findMoreText;
  Engine::Handle<ProgressScale> progressScale;
  Engine::Handle<BaseUIObject> progressView;
  Engine::Handle<Engine::Button> openGiftWindowButton;
  Engine::Handle<Engine::Image> giftIcon;
  Engine::Handle<Engine::AnimationController> giftShakeAnimation;
  /// The easing with which the toolbar slides in.
  Engine::AnimationCurve bounceAnimationCurve{{0, 0}, {0.6F, 1.1F}, {1, 1}};

  /// The differences found towards the next gift, and how many it takes.
  int currentAccumulated = 0;
  int maxAccumulated = 1;
  /// The gifts that wait to be opened.
  int bonusCount = 0;

  Engine::Event<> OnBonusButtonClick;

  /// The animation shows the latest find being counted.
  void RefreshProgress(bool needAnimation = false);
  void ShowProgressView() const { SetProgressShown(true); }
  void HideProgressView() const { SetProgressShown(false); }
  void GiftShakeAnimation() const;

  // The slide and the fill replace each other; the promise of one that is cut short stays pending.
  Core::IPromise<> SlideToolbarAnimation();
  Core::IPromise<> FillProgressAnimation();
  Core::IPromise<> HideProgressTextAnimation() const;
  /// The gift loops away on `parentLayer`, and is then put back.
  Core::IPromise<> ClaimPresentAnimation(Engine::SceneObject& parentLayer) const;

 private:
  void OnCreated() override;
  void OnUpdate() override;

  void SetProgressShown(bool shown) const;
  void ShowRemaining(int accumulated) const;
  float ShareOfGift(int accumulated) const;
  Core::IPromise<> Animate(float from, float to, float seconds, Engine::Easing easing,
                           Engine::Handler<float> onStep);
  void EndSlide();

  int _prevAccumulated = 0;
  /// Where the button belongs, while it is sliding.
  std::optional<Engine::Vec2> _restingPosition;
};

}  // namespace Veldra::UI
