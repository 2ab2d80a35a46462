#pragma once

#include <utility>

#include "engine/core/handler.h"
#include "engine/scene/component.h"

namespace QuillonUI::Core::Animations {

/// Plays a panel's show or hide transition.
class BaseUIAnimator : public Engine::Component {
 public:
  /// Calls `callback` once, when the transition has ended; when `immediate`, before returning.
  virtual void Animate(Engine::Handler<> callback, bool immediate) = 0;
  /// A transition that is stopped never calls back.
  virtual void Stop() = 0;
  /// Reads again whatever it has measured of the layout.
  virtual void UpdateCachedValues() {}
};

/// An animator that comes with a record of settings.
template <class TContext>
class ConfiguredUIAnimator : public BaseUIAnimator {
 public:
  TContext settings{};

  virtual void Init(TContext context) { settings = std::move(context); }
};

}  // namespace QuillonUI::Core::Animations
