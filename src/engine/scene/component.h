#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/tasks/routines.h"

namespace Engine {

class SceneObject;

/// A piece of behaviour on a scene object. Its constructor only takes settings; it meets its
/// object and its neighbours in `OnCreated`. An exception from a hook is logged and goes no
/// further.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *_object; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, and on an object that is active in a scene.
  bool ActiveAndEnabled() const;

  /// Removes this component from its object at the end of the frame.
  void Destroy();

  /// Runs a task until it ends, this component is destroyed or its object is deactivated. Work that
  /// must go on while the object is inactive belongs in a `Routines` member.
  Routine StartRoutine(Task<> task);
  void StopRoutines();

 protected:
  /// Once, when the object is first active in a scene. A tree is built whole before any of its
  /// components is created, and children are created before their parents.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the first update.
  virtual void OnFirstFrame() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisabled() {}
  /// Only for a component that was created. What is destroyed with it is still there.
  virtual void OnDestroyed() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class Scenes;

  template <class... Args>
  void Call(void (Component::*hook)(Args...), Args... args) {
    try {
      (this->*hook)(args...);
    } catch (const std::exception& error) {
      Report(error);
    }
  }
  void Report(const std::exception& error) const;
  std::string Description() const;

  void CreateIfActive();
  /// Calls `OnEnabled` or `OnDisabled` if the component's state has changed.
  void SyncEnabled();
  void Retire();

  SceneObject* _object = nullptr;
  std::unique_ptr<Routines> _routines;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;  ///< Between `OnEnabled` and `OnDisabled`.
  bool _started = false;
  bool _retired = false;
};

}  // namespace Engine
