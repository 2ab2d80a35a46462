#pragma once

#include <memory>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::Core::Gameplay {

/// The label that says how far a picture is zoomed.
class ZoomData : public QuillonUI::Core::BaseUIObject {
 public:
  Engine::Handle<Engine::Text> text;

  void Set(int zoomPercent) const;
};

/// Shows one copy of the picture, and zooms and pans it with the player's fingers. Both copies read
/// the same input, and so move in step.
class PictureView : public Engine::Component {
 public:
  static constexpr float MAX_ZOOM = 2;

  /// The `container` stands still; `zoomContainer`, pivoted in its middle, moves within it.
  PictureView(Engine::SceneObject& container, Engine::SceneObject& zoomContainer)
      : _container(&container), _zoomContainer(&zoomContainer) {}

  /// Its object has a button, and the tap targets for children.
  Engine::Handle<Engine::Image> image;
  Engine::Handle<ZoomData> zoomData;
  float zoomAnimationSpeed = 5;

  /// A tap beside every difference, with its distance from the image's pivot in screen pixels.
  Engine::Event<PictureView&, Engine::Vec2> OnFail;

  float Zoom() const { return _zoomContainer->LocalScale().x; }
  Engine::SceneObject& ZoomContainer() const { return *_zoomContainer; }

  /// Removes the previous picture's tap targets, and its zoom.
  void SetImage(std::shared_ptr<Engine::Sprite> sprite);
  void ResetZoom(bool immediate);
  /// From 0 at the lower left of the zoomed picture to 1 at its upper right.
  Engine::Vec2 GetNormalizedPointCoord(Engine::Vec2 screenPoint) const;

 private:
  void OnCreated() override;
  void OnUpdate() override { ProcessHandling(); }
  void OnDisabled() override { _handlingActive = true; }

  void ProcessHandling();
  void SetZoom(float zoom);
  void ApplyRestrictions();
  void UpdateZoomPercent();
  Engine::Task<> AnimateZoomReset();
  void Fail();

  Engine::Handle<Engine::SceneObject> _container;
  Engine::Handle<Engine::SceneObject> _zoomContainer;
  Engine::Vec2 _containerDimensions;
  Engine::Vec2 _zoomContainerOrigin;
  Engine::Vec2 _zoomContainerBounds;
  bool _handlingActive = true;
};

}  // namespace Veldra::Core::Gameplay
