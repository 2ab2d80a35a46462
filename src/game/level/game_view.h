#pragma once

#include <memory>
#include <vector>

#include "game/level/picture.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::Core::Gameplay {

/// The play surface: the two copies of the picture, the row of progress slots, and the effects of
/// finds and misses.
class GameView : public QuillonUI::Core::BaseUIObject {
 public:
  Engine::Handle<PictureView> topView;
  Engine::Handle<PictureView> bottomView;
  Engine::Template differencePrefab;

  Engine::Handle<Engine::SceneObject> progress;
  /// A toggle, with an animation controller that knows the trigger "Final".
  Engine::Template progressPrefab;

  /// The parent of the effects, each of which is a particle effect that ends by destroying itself.
  Engine::Handle<Engine::SceneObject> effects;
  Engine::Template foundEffectPrefab;
  Engine::Template failEffect;
  /// In design units a second.
  float foundEffectSpeed = 1500;
  float foundEffectBendPower = 100;
  float finalAnimationTime = 1.5F;

  /// Raised when the last find has flown to its slot.
  Engine::Event<> OnComplete;
  Engine::Event<> OnFoundAll;
  Engine::Event<> OnFail;

  /// Nothing that was under way for the previous picture goes on.
  void SetPicture(std::shared_ptr<const PictureData> data);
  /// Null before the first is set.
  Gameplay::Picture* Picture() const { return _picture.get(); }

  /// Salutes each difference in turn.
  Engine::Task<> AnimateFinal(Engine::Handler<> callback);
  void Complete() const { OnComplete(); }

 private:
  void OnCreated() override;
  void ResetProgress(std::size_t count);
  void UpdateProgress(std::size_t index);
  void FoundHandler(Difference& difference, DifferenceView& view, PictureTapContext tap, int index);
  Engine::Task<> AnimateFound(Engine::Vec2 source, Engine::Vec2 destination, std::size_t slot);
  void FailHandler(PictureView& view, Engine::Vec2 offset);
  Engine::SceneObject& PlayEffect(const Engine::Template& effect, Engine::Vec2 position) const;

  std::unique_ptr<Gameplay::Picture> _picture;
  std::vector<Engine::Handle<Engine::AnimationController>> _progressSigns;
};

/// The pair of markers that point out a difference.
class Hint : public QuillonUI::Core::BaseUIObject {
 public:
  Engine::Handle<Engine::SceneObject> topHint;
  Engine::Handle<Engine::SceneObject> bottomHint;

  using BaseUIObject::Show;
  void Show(const Difference& difference);
};

}  // namespace Veldra::Core::Gameplay
