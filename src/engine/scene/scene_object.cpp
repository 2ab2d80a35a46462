/*
 * Keeps the tree of objects and tells components when a change to it makes them active or
 * inactive. Switching, moving or building an object ends in `Refresh`, which compares each
 * component's state with that of its object and calls the hooks that are due. A parent owns its
 * children through unique pointers, so a move goes through `Detach`, which hands over that
 * ownership. `Destroy` only queues the object; `Scenes` frees it later.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Engine {

SceneObject::~SceneObject() {
  // A routine's locals may refer to its component, so they must go before it does.
  for (const auto& component : _components) component->StopRoutines();
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_active, active) == active) return;
  if (!active) {
    // Routines stop throughout the subtree before `Refresh` sends any `OnDisabled`.
    for (auto* component : AllComponents()) component->StopRoutines();
  }
  Refresh();
}

// The walk ends at the topmost object, so a tree that does not hang from the world's root is
// inactive, and so is everything below an object that is still being built.
bool SceneObject::ActiveInScene() const {
  return _active && !_building && (_parent ? _parent->ActiveInScene() : _worldRoot);
}

void SceneObject::Destroy() { Scenes::Instance()._doomedObjects.emplace_back(this); }

void SceneObject::DestroyChildren() {
  // By index, as a component that hears of being disabled may add children.
  for (std::size_t i = _children.size(); i-- > 0;) {
    // Deactivation runs hooks at once, while the freeing waits. Children that those hooks append
    // land beyond `i`, so the loop does not destroy them.
    _children[i]->Destroy();
    _children[i]->SetActive(false);
  }
}

SceneObject& SceneObject::AddChild(std::string name) {
  auto& child = *_children.emplace_back(std::make_unique<SceneObject>(std::move(name)));
  child._parent = this;
  child.SetParentTransform(*this);
  return child;
}

SceneObject& SceneObject::Instantiate(std::string name, const Template& build) {
  auto& child = AddChild(std::move(name));
  // While this is set nothing in the child counts as active, so components that `build` adds are
  // attached but not created. A nested `Instantiate` likewise leaves its hooks to the outermost
  // one.
  child._building = true;
  try {
    build(child);
  } catch (...) {
    // The returned pointer is dropped, which frees the half-built child at once. None of its
    // components was created, so no hook is owed.
    child.Detach();
    throw;
  }
  child._building = false;
  child.Refresh();
  return child;
}

void SceneObject::SetParent(SceneObject& parent) {
  // Looks upwards from the new parent before anything moves, so a refusal leaves the tree as it
  // was.
  for (const auto* above = &parent; above; above = above->_parent) {
    if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot contain itself.", _name));
  }
  auto self = Detach();
  parent._children.push_back(std::move(self));
  _parent = &parent;
  SetParentTransform(parent);
  Refresh();
}

void SceneObject::SetParentInPlace(SceneObject& parent) {
  const Vec2 position = WorldPosition();
  const Vec2 size = Size();
  // Must be read before the move changes `_parent`. From a parent at scale 2 to one at scale 4 the
  // factor is 0.5, so a local scale of 1 becomes 0.5 and still shows at 2.
  const Vec2 rescale = _parent->WorldScale() / parent.WorldScale();
  SetParent(parent);
  SetSize(size);
  // A parent scale of zero makes the factor zero, infinite or not a number; the local scale is
  // then left alone.
  if (std::isnormal(rescale.x * rescale.y)) SetLocalScale(LocalScale() * rescale);
  SetWorldPosition(position);
}

std::size_t SceneObject::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  return static_cast<std::size_t>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
  auto self = Detach();
  auto& siblings = _parent->_children;
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, siblings.size()));
  siblings.insert(siblings.begin() + place, std::move(self));
}

SceneObject& SceneObject::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
  // A size of 100 by 40 with an anchor of (0.5, 0.5) and no offset gives corners at (-50, -20) and
  // (50, 20).
  const Vec2 corner = offset - size * anchor;
  SetAnchors(anchor, anchor);
  SetOffsets(corner, corner + size);
  return *this;
}

SceneObject& SceneObject::Dock(Vec2 side, float thickness, Insets margin) {
  const Axis across = side.x == Anchor::CENTER.x ? Axis::Vertical : Axis::Horizontal;
  Fill(margin);
  Vec2 anchorMin = AnchorMin();
  Vec2 anchorMax = AnchorMax();
  Vec2 min = OffsetMin();
  Vec2 max = OffsetMax();
  anchorMin[across] = anchorMax[across] = side[across];
  // On the far side the margin fixes the outer edge: a margin of 10 and a thickness of 80 give
  // offsets from -90 to -10. On the near side `min` already holds the margin. The margin opposite
  // the docked side has no effect.
  if (side[across] > 0) min[across] = max[across] - thickness;
  max[across] = min[across] + thickness;
  SetAnchors(anchorMin, anchorMax);
  SetOffsets(min, max);
  return *this;
}

SceneObject& SceneObject::Fill(Insets margin) {
  SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT);
  SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
  return *this;
}

SceneObject* SceneObject::FindIf(const std::function<bool(const SceneObject&)>& matches) {
  if (matches(*this)) return this;
  for (const auto& child : _children) {
    if (auto* found = child->FindIf(matches)) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::Find(std::string_view name) {
  return FindIf([name](const SceneObject& object) { return object._name == name; });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  auto& attached = *_components.emplace_back(std::move(component));
  attached._object = this;
  // Creation comes first because `SyncEnabled` ignores a component that is not created. On an
  // inactive object both do nothing, and a later `Refresh` catches up.
  attached.CreateIfActive();
  attached.SyncEnabled();
  return attached;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("\"{}\" has no {}.", _name, TypeName(type)));
}

std::vector<Component*> SceneObject::AllComponents(Order order) const {
  std::vector<Component*> components;
  Collect(components, order);
  return components;
}

void SceneObject::Collect(std::vector<Component*>& components, Order order) const {
  const auto collectOwn = [&] {
    for (const auto& component : _components) components.push_back(component.get());
  };
  if (order == Order::ParentsFirst) collectOwn();
  for (const auto& child : _children) child->Collect(components, order);
  if (order == Order::ChildrenFirst) collectOwn();
}

void SceneObject::Refresh() {
  // Hooks may change the tree, but nothing in it is freed before the end of the frame.
  const auto components = AllComponents(Order::ChildrenFirst);
  // Two passes, so that each component due for creation has had `OnCreated` before this call
  // enables any. The state is read afresh for each one, so a hook that deactivates an object also
  // affects those still to come.
  for (auto* component : components) component->CreateIfActive();
  for (auto* component : components) component->SyncEnabled();
}

// `_parent` is left as it was, which `SetSiblingIndex` relies on to put the object back. Dropping
// the result destroys the object and all below it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

}  // namespace Engine
