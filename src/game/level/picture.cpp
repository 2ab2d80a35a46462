/*
 * Keeps the score of one picture and translates taps into finds and misses. Init lays the image
 * and the differences into both views and subscribes to them; a tap on a difference then goes
 * through TryFind, and a tap beside them through FailHandler. Both report where the tap fell by
 * way of TapOn.
 */
#include "game/level/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/input/input_manager.h"

namespace Veldra::Core::Gameplay {
namespace {

/// Halves go to the even neighbour.
int Rounded(float value, int precision) {
  return static_cast<int>(std::lrint(value * static_cast<float>(precision)));
}

}  // namespace

void Picture::Init(std::shared_ptr<const PictureData> data,
                   const Engine::Template& differenceTemplate, PictureView& top,
                   PictureView& bottom) {
  _data = std::move(data);
  _topView = &top;
  _bottomView = &bottom;
  // The images are set before the differences are made, because SetImage destroys the children of
  // the image, and the tap targets are among them.
  top.SetImage(_data->Bg);
  bottom.SetImage(_data->Bg);

  const std::size_t count = _data->Differences.size();
  _differences = std::vector<Difference>(count);
  _found.assign(count, false);
  _differencesLeft = static_cast<int>(count);
  for (std::size_t i = 0; i < count; ++i) {
    _differences[i].Init(_data->Differences[i], differenceTemplate, *top.image, *bottom.image);
    _differences[i].OnFound.Add(this, &Picture::TryFind);
  }
  top.OnFail.Add(this, &Picture::FailHandler);
  bottom.OnFail.Add(this, &Picture::FailHandler);
}

void Picture::Dispose() {
  // Needs an earlier Init, which supplies the views.
  _topView->OnFail.RemoveAll(this);
  _bottomView->OnFail.RemoveAll(this);
}

const Difference* Picture::GetNotFoundDifference() const {
  const auto first = std::ranges::find(_differences, false, &Difference::IsFound);
  return first == _differences.end() ? nullptr : &*first;
}

void Picture::CheckComplete() {
  if (_differencesLeft > 0) return;
  ResetZoom(/*immediate=*/false);
  OnFoundAll(*this);
}

void Picture::ResetZoom(bool immediate) const {
  _topView->ResetZoom(immediate);
  _bottomView->ResetZoom(immediate);
}

void Picture::TryFind(Difference& difference, DifferenceView& view) {
  const auto slot = static_cast<std::size_t>(difference.Index());
  // The slot is claimed before the handlers run, so a second tap on the same difference, in either
  // copy, is not counted twice.
  if (_found.at(slot)) return;
  _found[slot] = true;

  const auto distanceTo = [&view](const PictureView& picture) {
    return Engine::Distance(view.Object().WorldPosition(), picture.Object().WorldPosition());
  };
  // The picture whose position is nearer to the tapped view counts as the tapped one; a tie goes
  // to the bottom.
  const auto& tapped = distanceTo(*_topView) < distanceTo(*_bottomView) ? *_topView : *_bottomView;
  // Handlers still see the old count, and GameView relies on that to choose the progress slot.
  // Lowering the count first would shift each find by one slot.
  OnFound(difference, view, TapOn(tapped), difference.Index());

  difference.MarkAsFound();
  --_differencesLeft;
  CheckComplete();
}

void Picture::FailHandler(PictureView& view, Engine::Vec2 /*offset*/) {
  if (_differencesLeft > 0) OnFail(TapOn(view));
}

PictureTapContext Picture::TapOn(const PictureView& view) const {
  const auto& input = Controllers::InputController::InputManager::Controller();
  const Engine::Vec2 touch = view.GetNormalizedPointCoord(input.OldTouchPosition());
  // A touch at (0.25, 0.5) with zoom 1.5 becomes touchX 250, touchY 500 and zoom 50.
  return {.touchX = Rounded(touch.x, NORMALIZE_TO_INT_PRECISION),
          .touchY = Rounded(touch.y, NORMALIZE_TO_INT_PRECISION),
          .zoom = Rounded(view.Zoom() - 1, ZOOM_TO_INT_PRECISION),
          .screen = &view == _topView.Get() ? 1 : 0};
}

}  // namespace Veldra::Core::Gameplay
