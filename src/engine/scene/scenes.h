#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Engine {

enum class LoadSceneMode {
  Single,    ///< Replaces the loaded scenes.
  Additive,  ///< Joins them.
};

/// The world: the loaded scenes, each a tree under a root that bears its name, and the persistent
/// objects that outlast them.
class Scenes {
 public:
  Scenes();
  static Scenes& Instance();

  void Register(std::string name, Template build);
  /// The scene is built at the start of the next frame. An unknown name is an exception.
  void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Raised with a scene's root when its components have been created and enabled.
  Event<SceneObject&> Loaded;

  /// The root of the scene last loaded singly; at first, an empty scene without a name.
  SceneObject& Active() const { return *_active; }
  /// The parent of the objects that are kept across scene loads.
  SceneObject& Persistent() const { return *_persistent; }
  /// The root of everything.
  SceneObject& World() { return _world; }

  // These find only what is active, and give null if there is none.
  SceneObject* Find(std::string_view name);
  SceneObject* FindWithTag(std::string_view tag);
  template <class T>
  T* FindComponent() const {
    for (auto* component : ActiveComponents()) {
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }

 private:
  friend class Application;
  friend class Component;
  friend class SceneObject;

  std::vector<Component*> ActiveComponents() const;
  void LoadRequested();
  void UnloadScenes();
  void RunFirstFrames();
  void Update();
  void LateUpdate();
  void NotifyPause(bool paused);
  void NotifyQuit();
  void DestroyDoomed();
  void DestroyEverything();

  std::map<std::string, Template> _builders;
  std::vector<std::pair<std::string, LoadSceneMode>> _requested;
  SceneObject _world{"World"};
  SceneObject* _persistent;
  Handle<SceneObject> _active;
  std::vector<Handle<SceneObject>> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
};

}  // namespace Engine
