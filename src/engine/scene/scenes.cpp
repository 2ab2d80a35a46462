/*
 * Holds the world tree and runs its frame steps: loading requested scenes, first frames, updates
 * and the freeing of what was destroyed. Requests to load or destroy are queued and handled in
 * batches, so hooks can make them while the tree is being walked. The update passes work on a
 * snapshot of the active components and check each one's flags just before its call.
 */
#include "engine/scene/scenes.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

void CollectActive(const SceneObject& object, std::vector<Component*>& components) {
  // An inactive object hides its whole subtree. Disabled components on active objects are still
  // collected, so callers that care must test `_running`.
  if (!object.Active()) return;
  for (const auto& component : object.Components()) components.push_back(component.get());
  for (const auto& child : object.Children()) CollectActive(*child, components);
}

}  // namespace

// `_world` is declared before the two pointers and so is built before its children are added.
Scenes::Scenes() : _persistent(&_world.AddChild("Persistent")), _active(&_world.AddChild("")) {
  _world._worldRoot = true;
}

Scenes& Scenes::Instance() { return Global<Scenes>(); }

void Scenes::Register(std::string name, Template build) {
  _builders[std::move(name)] = std::move(build);
}

void Scenes::Load(const std::string& name, LoadSceneMode mode) {
  if (!_builders.contains(name)) {
    throw std::invalid_argument(fmt::format("There is no scene \"{}\".", name));
  }
  _requested.emplace_back(name, mode);
}

SceneObject* Scenes::Find(std::string_view name) {
  return _world.FindIf([name](const SceneObject& object) {
    return object.Name() == name && object.ActiveInScene();
  });
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
  return _world.FindIf(
      [tag](const SceneObject& object) { return object.Tag() == tag && object.ActiveInScene(); });
}

std::vector<Component*> Scenes::ActiveComponents() const {
  std::vector<Component*> components;
  CollectActive(_world, components);
  return components;
}

void Scenes::LoadRequested() {
  // The queue is emptied first, so a scene requested while another is being built waits for the
  // next call.
  for (const auto& request : std::exchange(_requested, {})) {
    const std::string& name = request.first;
    const bool single = request.second == LoadSceneMode::Single;
    Guarded(name, [&] {
      if (single) UnloadScenes();
      Loaded(_world.Instantiate(name, [&](SceneObject& root) {
        // Set before the builder runs, so that `Active` already gives the new root to code that
        // the builder calls.
        if (single) _active = &root;
        _builders.at(name)(root);
      }));
    });
  }
}

void Scenes::UnloadScenes() {
  for (const auto& root : _world.Children()) {
    if (root.get() != _persistent) root->Destroy();
  }
  // Frees the old scenes now, before a single load builds the new one, along with anything else
  // that was waiting.
  DestroyDoomed();
}

void Scenes::RunFirstFrames() {
  for (auto* component : ActiveComponents()) {
    // `_running` is tested first, so a component that is not enabled keeps its first frame for
    // later. The flag is set before the hook, so one that throws is not tried again.
    if (component->_running && !std::exchange(component->_started, true)) {
      component->Call(&Component::OnFirstFrame);
    }
  }
}

void Scenes::Update() {
  for (auto* component : ActiveComponents()) {
    // A component enabled during this pass has not started, so it gets no update before its
    // `OnFirstFrame`.
    if (component->_running && component->_started) component->Call(&Component::OnUpdate);
  }
}

void Scenes::LateUpdate() {
  for (auto* component : ActiveComponents()) {
    if (component->_running && component->_started) component->Call(&Component::OnLateUpdate);
  }
}

void Scenes::NotifyPause(bool paused) {
  for (auto* component : ActiveComponents()) {
    // Goes to disabled components too, as there is no test of `_running`.
    component->Call(&Component::OnApplicationPause, paused);
  }
}

void Scenes::NotifyQuit() {
  for (auto* component : ActiveComponents()) component->Call(&Component::OnApplicationQuit);
}

void Scenes::DestroyDoomed() {
  // Hooks may doom more. All of a batch hear of their end before any of it is freed.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    const auto components = std::exchange(_doomedComponents, {});
    const auto objects = std::exchange(_doomedObjects, {});
    for (const auto& component : components) {
      // A component queued twice, or queued along with its object, is retired only once, as
      // `Retire` ignores a repeat.
      if (component) component->Retire();
    }
    for (const auto& object : objects) {
      if (!object) continue;
      for (auto* component : object->AllComponents()) component->Retire();
    }

    for (const auto& component : components) {
      // Handles are tested again here and below, because freeing one object also takes away the
      // doomed ones beneath it.
      if (!component) continue;
      std::erase_if(component->Object()._components,
                    [doomed = component.Get()](const auto& own) { return own.get() == doomed; });
    }
    for (const auto& object : objects) {
      if (object) object->Detach();
    }
  }
}

void Scenes::DestroyEverything() {
  // Queues only the children, as the persistent root itself stays; `UnloadScenes` then frees them
  // together with the scenes.
  for (const auto& object : _persistent->Children()) object->Destroy();
  UnloadScenes();
}

}  // namespace Engine
