/*
 * Lays a tap target over a difference on both copies of the picture and reports a tap on either as
 * one event. Difference builds its two views in SetView, fitted to the size at which each image is
 * displayed. A tap passes from the view's button to the Difference, which adds itself to the
 * event; neither marks anything as found until MarkAsFound is called.
 */
#include "game/level/difference.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/widgets/controls.h"
#include "ui/input/input_manager.h"

namespace Veldra::Core::Gameplay {

void DifferenceView::Init(const Veldra::Gameplay::PictureDifference& difference, bool isFake) {
  _isFake = isFake;
  foundMark->SetActive(false);
  image->SetSprite(difference.Sprite);
  image->Object().SetSize(difference.Sprite->Size());
  // The invisible patch keeps its size, from which AdjustHitboxSize works out the tap area.
  if (isFake) image->SetColor(Engine::TRANSPARENT);
}

void DifferenceView::SetScale(float scale) {
  image->Object().SetLocalScale(scale);
  AdjustHitboxSize();
}

void DifferenceView::MarkAsFound() {
  foundMark->SetActive(true);
  Celebrate(START);
}

void DifferenceView::OnCreated() {
  Object().Require<Engine::Button>().Clicked.Add(this, &DifferenceView::FoundHandler);
}

void DifferenceView::Celebrate(const char* trigger) {
  Object().Require<Engine::AnimationController>().SetTrigger(trigger);
  sparks->Play();
}

// Needs the image's size and scale to be set already. A 40 by 200 patch at scale 0.5 covers 20 by
// 100, which the default minimum widens to 75 by 100.
void DifferenceView::AdjustHitboxSize() {
  const Engine::Vec2 patch = image->Object().Size() * image->Object().LocalScale();
  hitbox->Object().SetSize(
      {std::max(hitboxMinSize.x, patch.x), std::max(hitboxMinSize.y, patch.y)});
}

void DifferenceView::FoundHandler() {
  if (!Controllers::InputController::InputManager::Controller().WasAnySwipe()) OnFound(*this);
}

}  // namespace Veldra::Core::Gameplay

namespace Veldra::Gameplay {

void Difference::Init(const PictureDifference& difference, const Engine::Template& viewTemplate,
                      Engine::Image& topImage, Engine::Image& bottomImage) {
  // Stored first, as SetView reads the member.
  _difference = difference;
  _topView = &SetView(viewTemplate, topImage, /*isFake=*/true);
  _bottomView = &SetView(viewTemplate, bottomImage, /*isFake=*/false);
}

void Difference::MarkAsFound() {
  _isFound = true;
  _topView->MarkAsFound();
  _bottomView->MarkAsFound();
}

Difference::DifferenceView& Difference::SetView(const Engine::Template& viewTemplate,
                                                Engine::Image& origin, bool isFake) {
  auto& object = origin.Object().Instantiate("Difference", viewTemplate);
  auto& view = object.Require<DifferenceView>();
  view.Init(_difference, isFake);

  // Parent units per sprite pixel, taken from the width. An image 500 wide with a 1000-pixel
  // sprite gives 0.5, so a 40 by 20 patch at (100, 60) has its middle at (60, 35) and is placed at
  // (60, -35), because the data counts y downwards.
  const float texel = origin.Object().Size().x / origin.GetSprite()->Size().x;
  const Engine::Vec2 corner = Engine::Vec2Int{_difference.X, _difference.Y}.ToVec2();
  const Engine::Vec2 middle = (corner + _difference.Sprite->Size() / 2) * texel;
  object.Place(Engine::Anchor::TOP_LEFT, {}, {middle.x, -middle.y});
  view.SetScale(texel);
  view.OnFound.Add(this, &Difference::FoundHandler);
  return view;
}

}  // namespace Veldra::Gameplay
