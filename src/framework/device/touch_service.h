#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "framework/services/service.h"

namespace Game::Core::Service::Touch {

/// Builds a touch field by field, starting from all zeros.
class TouchCreator {
 public:
  float DeltaTime() const { return _touch.deltaTime; }
  void SetDeltaTime(float deltaTime) { _touch.deltaTime = deltaTime; }
  int TapCount() const { return _touch.tapCount; }
  void SetTapCount(int tapCount) { _touch.tapCount = tapCount; }
  Engine::TouchPhase Phase() const { return _touch.phase; }
  void SetPhase(Engine::TouchPhase phase) { _touch.phase = phase; }
  Engine::Vec2 DeltaPosition() const { return _touch.deltaPosition; }
  void SetDeltaPosition(Engine::Vec2 deltaPosition) { _touch.deltaPosition = deltaPosition; }
  int FingerId() const { return _touch.fingerId; }
  void SetFingerId(int fingerId) { _touch.fingerId = fingerId; }
  Engine::Vec2 Position() const { return _touch.position; }
  void SetPosition(Engine::Vec2 position) { _touch.position = position; }
  Engine::Vec2 RawPosition() const { return _touch.rawPosition; }
  void SetRawPosition(Engine::Vec2 rawPosition) { _touch.rawPosition = rawPosition; }

  Engine::Touch Create() const { return _touch; }

 private:
  Engine::Touch _touch;
};

/// This frame's touches, behind a lock. Without a touch screen the left mouse button makes one,
/// which is never stationary and whose movement is counted from the previous query.
class TouchService : public virtual IService {
 public:
  /// While it is set there are no touches.
  bool Lock() const { return _lock; }
  void SetLock(bool lock) { _lock = lock; }

  std::vector<Engine::Touch> GetTouches() const;
  /// Gives false, and a touch of all zeros, if there is no touch of that number.
  bool GetTouch(Engine::Touch& touch, int touchNum) const;

 private:
  bool _lock = false;
};

}  // namespace Game::Core::Service::Touch
