#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A recipe for a tree of objects: it furnishes the empty object that it is given.
using Template = std::function<void(SceneObject&)>;

/// A named node of the scene tree, and a rectangle on the screen. It owns its components and its
/// children.
class SceneObject : public Tracked, public Transform {
 public:
  explicit SceneObject(std::string name) : _name(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  /// The object's own switch, whatever its ancestors' say.
  bool Active() const { return _active; }
  void SetActive(bool active);
  /// Whether it is in a scene, with itself and all its ancestors active.
  bool ActiveInScene() const;

  /// Removes the object and all below it at the end of the frame.
  void Destroy();
  /// They are deactivated at once, so that new children can take their places in this frame.
  void DestroyChildren();

  SceneObject* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
  SceneObject& AddChild(std::string name);
  /// Adds a child made by `build`. Its components are created when the whole of it stands.
  SceneObject& Instantiate(std::string name, const Template& build);
  /// Makes this object the last child of `parent`, with its anchors and offsets unchanged.
  void SetParent(SceneObject& parent);
  /// As `SetParent`, but it keeps its position and size on the screen.
  void SetParentInPlace(SceneObject& parent);
  std::size_t SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(std::size_t index);

  // The usual ways to lay an object out while building a screen. They leave the pivot alone.

  /// Gives it a fixed size, with its own `anchor` point at `offset` from the parent's.
  SceneObject& Place(Vec2 anchor, Vec2 size, Vec2 offset = {});
  /// Stretches it along one side of the parent: `Anchor::TOP`, `BOTTOM`, `LEFT` or `RIGHT`.
  SceneObject& Dock(Vec2 side, float thickness, Insets margin = {});
  /// Stretches it over the parent.
  SceneObject& Fill(Insets margin = {});

  /// The first object that `matches`: this one, or one below it, active or not.
  SceneObject* FindIf(const std::function<bool(const SceneObject&)>& matches);
  SceneObject* Find(std::string_view name);

  /// On an object that is active in a scene, the component is created and enabled at once.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// This object's first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// As `Get`, but a missing component is an exception that names it.
  template <class T>
  T& Require() const {
    if (auto* found = Get<T>()) return *found;
    ThrowMissing(typeid(T));
  }

  /// The nearest `T` on this object or above it, or null.
  template <class T>
  T* GetInParents() const {
    if (auto* found = Get<T>()) return found;
    return _parent ? _parent->GetInParents<T>() : nullptr;
  }

  /// Every `T` on this object and below it, active or not, parents first.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (auto* component : AllComponents()) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  /// The first of `GetAllInChildren`, or null.
  template <class T>
  T* GetInChildren() const {
    const auto all = GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }

 private:
  friend class Scenes;

  enum class Order { ParentsFirst, ChildrenFirst };

  Component& Attach(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<Component*> AllComponents(Order order = Order::ParentsFirst) const;
  void Collect(std::vector<Component*>& components, Order order) const;
  /// Tells the components of this tree that it may have become active or inactive.
  void Refresh();
  std::unique_ptr<SceneObject> Detach();

  std::string _name;
  std::string _tag;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<SceneObject>> _children;
  bool _active = true;
  bool _building = false;
  bool _worldRoot = false;
};

}  // namespace Engine
