/*
 * Shows the progress towards a gift and animates its changes. The counts must be set before
 * RefreshProgress, which either shows the final state at once or plays a chain of slide, fill,
 * change of text and shake. The chain starts from _prevAccumulated, which is worked out from the
 * current counts rather than remembered. Animate wraps each tween in a promise that links the
 * steps, and _restingPosition lets whichever step ends the slide put the button back.
 */
#include "game/gifts/bonus_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "game/gifts/flight.h"

namespace Veldra::UI {
namespace {

using Engine::Vec2;

constexpr float SLIDE_SECONDS = 0.75F;
constexpr float FILL_SECONDS = 1;
constexpr float CLAIM_SECONDS = 0.8F;

// In screen pixels.
constexpr float SLIDE_HEIGHT = 300;
constexpr float CLAIM_HEIGHT = 300;
constexpr float LOOP_RADIUS = 300;

/// One turn of a loop that hangs below `start`, drawn more and more to the point above it.
Vec2 ClaimPath(Vec2 start, float p) {
  // At p = 0 both offsets are zero, so the path begins exactly at the start. At p = 0.5 the loop
  // is 900 pixels down and the blend is half, which gives 300 below the start; at p = 1 only the
  // point 300 above remains.
  const float angle = Engine::PI / 2 + 2 * Engine::PI * p;
  const Vec2 loop{std::cos(angle) - std::cos(Engine::PI / 2),
                  std::sin(angle) - 1 - std::sin(Engine::PI * p)};
  return Lerp(start + loop * LOOP_RADIUS, start + Vec2{0, CLAIM_HEIGHT}, p);
}

}  // namespace

void BonusView::RefreshProgress(bool needAnimation) {
  if (!needAnimation) {
    // A waiting gift shows a full bar whatever has been counted towards the one after it.
    progressScale->SetScale(bonusCount > 0 ? 1 : ShareOfGift(currentAccumulated));
    SetProgressShown(bonusCount <= 0);
    GiftShakeAnimation();
    ShowRemaining(currentAccumulated);
    return;
  }

  // A gift that has just been completed has reset the count to 0, so this pair of values stands
  // for the find that filled the bar. With a maximum of 5 the bar then starts at 4. With no gift
  // waiting and a count of 3 it starts at 2. In the remaining cases it starts full and the fill is
  // skipped.
  const bool justEarned = bonusCount == 1 && currentAccumulated == 0;
  if (bonusCount == 0) {
    _prevAccumulated = currentAccumulated - 1;
  } else {
    _prevAccumulated = justEarned ? maxAccumulated - 1 : maxAccumulated;
  }
  SetProgressShown(bonusCount == 0 || justEarned);
  ShowRemaining(_prevAccumulated);
  progressScale->SetScale(ShareOfGift(_prevAccumulated));

  // The tweens end with this view, so none of these steps can outlive it.
  SlideToolbarAnimation()
      .Then([this] { return FillProgressAnimation(); })
      .Then([this] { return HideProgressTextAnimation(); })
      .Done([this] { GiftShakeAnimation(); });
}

void BonusView::GiftShakeAnimation() const {
  giftIcon->Object().SetLocalScale(1);
  giftShakeAnimation->SetBool(SHAKING, bonusCount > 0);
}

Core::IPromise<> BonusView::SlideToolbarAnimation() {
  // Puts the button back before its position is read; otherwise a slide started during another
  // would record a point in mid-air as the resting place.
  EndSlide();
  auto& button = openGiftWindowButton->Object();
  _restingPosition = button.AnchoredPosition();
  const Engine::Handler<float> raise{&button, [&button, end = button.WorldPosition()](float by) {
                                       button.SetWorldPosition(end + Vec2{0, by});
                                     }};
  return Animate(SLIDE_HEIGHT, 0, SLIDE_SECONDS, bounceAnimationCurve, raise).Done([this] {
    EndSlide();
  });
}

Core::IPromise<> BonusView::FillProgressAnimation() {
  // A full bar has nothing to fill, and the resolved promise lets the chain go on to its next
  // step.
  if (_prevAccumulated >= maxAccumulated) return Core::Deferred<>().Resolve();
  // The fill takes the place of a slide still running, whose own completion would then not restore
  // the button.
  EndSlide();
  // After a completed gift the count is back at 0, so a start of 4 out of 5 must run up to 5
  // instead of down to 0. A plain step from 2 to 3 ends at 3.
  const int target = _prevAccumulated > currentAccumulated ? maxAccumulated : currentAccumulated;
  return Animate(ShareOfGift(_prevAccumulated), ShareOfGift(target), FILL_SECONDS,
                 GetScaleFunction(Engine::ScaleFunction::Linear),
                 [this](float share) { progressScale->SetScale(share); });
}

Core::IPromise<> BonusView::HideProgressTextAnimation() const {
  if (bonusCount > 0) HideProgressView();
  // The number changes only here, once the bar has arrived; until then the text shows the count
  // before the find.
  ShowRemaining(currentAccumulated);
  return Core::Deferred<>().Resolve();
}

Core::IPromise<> BonusView::ClaimPresentAnimation(Engine::SceneObject& parentLayer) const {
  auto& gift = giftIcon->Object();
  return Flight::Start(gift, parentLayer, CLAIM_SECONDS, [&gift](Vec2 start, float p) {
    gift.SetWorldPosition(ClaimPath(start, p));
  });
}

void BonusView::OnCreated() {
  BaseUIObject::OnCreated();
  openGiftWindowButton->Clicked.Add(this, [this] { OnBonusButtonClick(); });
}

void BonusView::OnUpdate() {
  if (Engine::Input::WentDown(Engine::Key::Space)) SlideToolbarAnimation();
}

void BonusView::SetProgressShown(bool shown) const {
  tapToOpenText->Object().SetActive(!shown);
  findMoreText->Object().SetActive(shown);
  progressView->Object().SetActive(shown);
}

void BonusView::ShowRemaining(int accumulated) const {
  findMoreText->SetText(fmt::format("Find {0} more Differences!", maxAccumulated - accumulated));
}

float BonusView::ShareOfGift(int accumulated) const {
  // The divisor is at least 1, so a maximum of 0 cannot cause a division by zero.
  return static_cast<float>(accumulated) / static_cast<float>(std::max(maxAccumulated, 1));
}

Core::IPromise<> BonusView::Animate(float from, float to, float seconds, Engine::Easing easing,
                                    Engine::Handler<float> onStep) {
  const Core::Deferred<> done;
  // The callback holds its own copy of the deferred, because the tween completes after this
  // function has returned.
  Engine::Tweens::Instance().Start(*this, {.from = from,
                                           .to = to,
                                           .seconds = seconds,
                                           .easing = std::move(easing),
                                           .onStep = std::move(onStep),
                                           .onComplete = [done] { done.Resolve(); }});
  return done.Promise();
}

void BonusView::EndSlide() {
  // Taking the position also clears it, so repeated calls move the button once and a call without
  // a slide does nothing.
  if (const auto position = std::exchange(_restingPosition, std::nullopt)) {
    openGiftWindowButton->Object().SetAnchoredPosition(*position);
  }
}

}  // namespace Veldra::UI
