#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "ui/animators/base_ui_animator.h"

namespace Engine {
class Canvas;
}

namespace QuillonUI::Core {

/// The base of every panel: a screen, a popup, a part of either. A panel with a `Canvas` on its
/// object is shown and hidden by switching that, so it stays active, and takes the canvases and
/// panels below it along. One without is shown and hidden by activating its object.
///
/// A new transition stops the one in progress, which then never calls back.
class BaseUIObject : public Engine::Component {
 public:
  /// Where the panel is moved when it is created, if anywhere. The parent's position comes first.
  Engine::Handle<Engine::SceneObject> initialPosition;
  bool useParentInitialPosition = false;
  /// Starts hidden, and is not shown or hidden along with a panel above it.
  bool hiddenByDefault = false;
  /// Without one, the transition is instant. `transitions.h` sets up the usual pairs.
  Engine::Handle<Animations::BaseUIAnimator> showAnimator;
  Engine::Handle<Animations::BaseUIAnimator> hideAnimator;

  Engine::Event<> OnBeforeShow;
  Engine::Event<> OnBeforeHide;
  // These two follow the caller's callback.
  Engine::Event<> OnAfterShow;
  Engine::Event<> OnAfterHide;

  void Show(bool immediate) { Show(nullptr, immediate); }
  virtual void Show(Engine::Handler<> callback, bool immediate = false);
  void Hide(bool immediate) { Hide(nullptr, immediate); }
  virtual void Hide(Engine::Handler<> callback, bool immediate = false);
  virtual void SetVisible(bool isVisible, bool immediate = false);
  /// A change that `isNested` comes from a panel above: it plays no animator and tells nobody.
  virtual void SetVisible(bool isVisible, Engine::Handler<> callback, bool immediate,
                          bool isNested);

  /// With a canvas: whether the last transition to end showed it. Without: whether it is active.
  bool IsVisible() const;
  Engine::Transform& RectTransform() const { return Object(); }

  void InvokeInTheEndOfFrame(Engine::Handler<> callback);
  /// Has the show animator measure the layout again, once this frame's is done.
  void UpdateLayout();

 protected:
  void OnCreated() override;

 private:
  void InitObjectPosition();
  void AnimateVisibility(bool isVisible, Engine::Handler<> callback, bool immediate);
  /// Switches the canvas, or else the object.
  void SwitchOwn(bool on);
  void SetVisible(const Engine::SceneObject& parent, bool isVisible);
  void SetTakesInput(Engine::Canvas& canvas, bool takesInput);

  bool _isVisible = false;
  bool _hadTransition = false;
  bool _inputSuspended = false;
};

}  // namespace QuillonUI::Core
