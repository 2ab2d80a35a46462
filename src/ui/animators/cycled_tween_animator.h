#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/tween/scale_function.h"

namespace Fennow {

/// A keyframe. Its duration and easing are those of the segment that leads into it.
template <class T>
class TweenAnimData {
 public:
  TweenAnimData(T value, float duration, Engine::ScaleFunction function)
      : _function(function), _value(std::move(value)), _duration(duration) {}

  Engine::Easing Function() const { return Engine::GetScaleFunction(_function); }
  const T& Value() const { return _value; }
  float Duration() const { return _duration; }

 private:
  Engine::ScaleFunction _function;
  T _value;
  float _duration;
};

/// Takes some value of its object round a loop of keyframes, for ever.
template <class T>
class CycledTweenAnimator : public Engine::Component {
 protected:
  virtual std::span<const TweenAnimData<T>> Animation() const = 0;
  virtual T Lerp(T a, T b, float t) const = 0;
  virtual void ApplyAnimData(T value) = 0;

  void OnCreated() override {
    TakeAnimData(0);
    if (_current) ApplyAnimData(_current->Value());
  }

  void OnUpdate() override {
    if (!_current || !_next) {
      TakeAnimData(0);
      return;
    }
    _animEstTime += Engine::Time::Delta();
    if (_animEstTime < _next->Duration()) {
      const float progress = _next->Function()(_animEstTime / _next->Duration());
      ApplyAnimData(Lerp(_current->Value(), _next->Value(), progress));
    } else {
      TakeAnimData(NextI());
    }
  }

 private:
  std::size_t NextI() const {
    return Animation().empty() ? 0 : (_currentI + 1) % Animation().size();
  }

  /// Begins the segment that starts from the keyframe at `index`.
  void TakeAnimData(std::size_t index) {
    _currentI = index;
    _animEstTime = 0;
    if (Animation().empty()) {
      _current = _next = std::nullopt;
      SetEnabled(false);
      return;
    }
    _current = Animation()[_currentI];
    _next = Animation()[NextI()];
  }

  std::size_t _currentI = 0;
  std::optional<TweenAnimData<T>> _current;
  std::optional<TweenAnimData<T>> _next;
  float _animEstTime = 0;
};

}  // namespace Fennow
