#pragma once

#include "content/levels/picture_data.h"
#include "engine/animation/animation_controller.h"
#include "engine/core/event.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"

namespace Veldra::Core::Gameplay {

/// The tap target that lies over one difference on one copy of the picture. Its object has a button
/// and an animation controller.
class DifferenceView : public Engine::Component {
 public:
  // The controller's triggers.
  static constexpr const char* START = "Start";
  static constexpr const char* FINAL = "Final";

  /// Shows the patch.
  Engine::Handle<Engine::Image> image;
  Engine::Handle<Engine::SceneObject> foundMark;
  /// Play with either trigger.
  Engine::Handle<Engine::ParticleEffect> sparks;
  Engine::Handle<Engine::Image> hitbox;
  Engine::Vec2 hitboxMinSize{75, 75};

  Engine::Event<DifferenceView&> OnFound;

  /// A fake view can be tapped, but leaves the background as it is.
  virtual void Init(const Veldra::Gameplay::PictureDifference& difference, bool isFake);
  bool IsFake() const { return _isFake; }
  /// `scale` is the size of one of the patch's pixels in the parent's units.
  void SetScale(float scale);
  void MarkAsFound();
  void AnimateFinal() { Celebrate(FINAL); }

 private:
  void OnCreated() override;
  void Celebrate(const char* trigger);
  void AdjustHitboxSize();
  void FoundHandler();

  bool _isFake = false;
};

}  // namespace Veldra::Core::Gameplay

namespace Veldra::Gameplay {

/// One difference during play, with its tap target on each copy of the picture.
class Difference : public Engine::Tracked {
 public:
  using DifferenceView = Core::Gameplay::DifferenceView;

  Engine::Event<Difference&, DifferenceView&> OnFound;

  /// The top picture stays as it is; the bottom one gets the patch.
  void Init(const PictureDifference& difference, const Engine::Template& viewTemplate,
            Engine::Image& topImage, Engine::Image& bottomImage);

  /// From 0.
  int Index() const { return _difference.Index - 1; }
  bool IsFound() const { return _isFound; }
  DifferenceView& TopView() const { return *_topView; }
  DifferenceView& BottomView() const { return *_bottomView; }

  void MarkAsFound();

 private:
  DifferenceView& SetView(const Engine::Template& viewTemplate, Engine::Image& origin, bool isFake);
  void FoundHandler(DifferenceView& view) { OnFound(*this, view); }

  PictureDifference _difference;
  bool _isFound = false;
  Engine::Handle<DifferenceView> _topView;
  Engine::Handle<DifferenceView> _bottomView;
};

}  // namespace Veldra::Gameplay
