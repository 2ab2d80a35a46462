/*
 * Shows play on the current picture and turns its finds and misses into effects, progress marks
 * and events. A find arrives through the Picture and sends a comet to the next free slot, which
 * switches on when the comet lands; filling the last slot raises OnComplete. A miss comes straight
 * from either PictureView. SetPicture must run before AnimateFinal, which reads the picture's
 * differences.
 */
#include "game/level/game_view.h"

#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/particles/particle_effect.h"
#include "engine/widgets/controls.h"
#include "game/sound/sound_manager.h"
#include "game/widgets/placement.h"

namespace Veldra::Core::Gameplay {

using Engine::Vec2;

void GameView::SetPicture(std::shared_ptr<const PictureData> data) {
  // Routines stop first, because a comet still in flight would otherwise go on to switch on a slot
  // that now belongs to the new picture.
  StopRoutines();
  effects->DestroyChildren();
  ResetProgress(data->Differences.size());
  if (_picture) _picture->Dispose();

  _picture = std::make_unique<Gameplay::Picture>();
  _picture->OnFoundAll.Add(this, [this](Gameplay::Picture&) { OnFoundAll(); });
  _picture->OnFound.Add(this, &GameView::FoundHandler);
  _picture->Init(std::move(data), differencePrefab, *topView, *bottomView);
}

Engine::Task<> GameView::AnimateFinal(Engine::Handler<> callback) {
  const std::size_t count = _progressSigns.size();
  // With five differences and 1.5 seconds a beat is 0.3 seconds; the extra beat after the loop
  // makes it 1.8 seconds before the callback.
  const double beat = finalAnimationTime / static_cast<double>(count);
  SoundManager::Stop(Sounds::FOUND_DIFFERENCE);
  for (std::size_t i = 0; i < count; ++i) {
    const auto& difference = _picture->Differences().at(i);
    difference.TopView().AnimateFinal();
    difference.BottomView().AnimateFinal();
    _progressSigns.at(i)->SetTrigger(DifferenceView::FINAL);
    SoundManager::Play(Sounds::FOUND_DIFFERENCE);
    co_await Engine::Seconds(beat);
  }
  co_await Engine::Seconds(beat);
  callback();
}

void GameView::OnCreated() {
  BaseUIObject::OnCreated();
  topView->OnFail.Add(this, &GameView::FailHandler);
  bottomView->OnFail.Add(this, &GameView::FailHandler);
}

void GameView::ResetProgress(std::size_t count) {
  progress->DestroyChildren();
  _progressSigns.clear();
  while (_progressSigns.size() < count) {
    auto& slot = progress->Instantiate("Slot", progressPrefab);
    _progressSigns.emplace_back(&slot.Require<Engine::AnimationController>());
  }
}

void GameView::UpdateProgress(std::size_t index) {
  _progressSigns.at(index)->Object().Require<Engine::Toggle>().SetOn(true);
  if (index + 1 == _progressSigns.size()) OnComplete();
}

void GameView::FoundHandler(Difference& /*difference*/, DifferenceView& view,
                            PictureTapContext /*tap*/, int /*index*/) {
  // OnFound is raised before the picture's count drops, so the number found so far is the index of
  // the next free slot: the third find reads 2. Slots thus fill in order of finding, not by
  // difference index.
  const auto slot = static_cast<std::size_t>(_picture->DifferencesFound());
  StartRoutine(AnimateFound(view.Object().WorldPosition(),
                            _progressSigns.at(slot)->Object().WorldPosition(), slot));
}

Engine::Task<> GameView::AnimateFound(Vec2 source, Vec2 destination, std::size_t slot) {
  const float scale = Object().WorldScale().x;
  const Vec2 path = destination - source;
  // The speed is in design units, so the world scale converts it: a path of 3000 at scale 2 takes
  // 3000 / (1500 * 2) = 1 second.
  const float duration = path.Length() / (foundEffectSpeed * scale);
  const Vec2 heading = path.Normalized();
  // Perpendicular to the path, with the sign chosen so that flights to the left and to the right
  // bow to the same side. The sine below is zero at both ends, so the comet still lands exactly on
  // its slot.
  const Vec2 bend =
      Vec2{heading.y, -heading.x} * Engine::Sign(path.x) * foundEffectBendPower * scale;

  const Engine::Handle<Engine::SceneObject> comet = &PlayEffect(foundEffectPrefab, source);
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Engine::Time::Delta();
    const float t = Engine::Clamp01(elapsed / duration);
    comet->SetWorldPosition(source + path * t + bend * std::sin(t * Engine::PI));
    co_await Engine::EndOfFrame();
  }
  comet->Require<Engine::ParticleEffect>().Stop();
  UpdateProgress(slot);
}

void GameView::FailHandler(PictureView& /*view*/, Vec2 offset) {
  if (!_picture || _picture->DifferencesLeft() == 0) return;
  PlayEffect(failEffect, topView->image->Object().WorldPosition() + offset);
  PlayEffect(failEffect, bottomView->image->Object().WorldPosition() + offset);
  OnFail();
}

Engine::SceneObject& GameView::PlayEffect(const Engine::Template& effect, Vec2 position) const {
  auto& object = effects->Instantiate("Effect", effect);
  object.SetWorldPosition(position);
  object.Require<Engine::ParticleEffect>().Play();
  return object;
}

void Hint::Show(const Difference& difference) {
  // The bool picks the inherited overload, which the using declaration in the class keeps visible.
  Show(/*immediate=*/false);
  UI::Pin::To(*topHint, difference.TopView().Object());
  UI::Pin::To(*bottomHint, difference.BottomView().Object());
}

}  // namespace Veldra::Core::Gameplay
