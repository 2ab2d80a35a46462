/*
 * Holds what a pack's objects can do: be copied, be released, find sprites by name and, for
 * templates, build a tree of scene objects. Copies share sprites through shared pointers, so
 * releasing one object leaves the pictures of its copies alone.
 */
#include "engine/packs/packed_objects.h"

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"

namespace Engine {
namespace {

// Places one object, gives it its picture and does the same for its children, depth first. A
// node's own picture wins over an atlas tag.
void Furnish(SceneObject& object, const ObjectTemplate::Node& node) {
  object.Place(Anchor::CENTER, node.size, node.offset);
  if (node.picture) {
    object.Add<Image>(node.picture);
  } else if (!node.atlasTag.empty()) {
    // The sprite's name is copied because the atlas may arrive after the template has dropped its
    // nodes. An atlas without that sprite adds no image.
    const auto show = [&object, name = node.spriteName](const std::shared_ptr<Atlas>& atlas) {
      if (auto sprite = atlas->Find(name)) object.Add<Image>(std::move(sprite));
    };
    AtlasRequests::Instance().Requested(node.atlasTag, {&object, show});
  }
  for (const auto& child : node.children) Furnish(object.AddChild(child.name), child);
}

}  // namespace

void PackedObject::Release() {
  // Copies made from now on carry this mark too.
  _released = true;
  DropPictures();
}

std::shared_ptr<PackedObject> PackedImage::Copy() const {
  return std::make_shared<PackedImage>(*this);
}

Sprites SpriteSet::FindAll(std::string_view name, std::size_t limit) const {
  Sprites found;
  for (const auto& sprite : _sprites) {
    if (found.size() < limit && sprite->Name() == name) found.push_back(sprite);
  }
  return found;
}

std::shared_ptr<Sprite> SpriteSet::Find(std::string_view name) const {
  const Sprites found = FindAll(name, 1);
  return found.empty() ? nullptr : found.front();
}

std::shared_ptr<PackedObject> Atlas::Copy() const { return std::make_shared<Atlas>(*this); }

std::shared_ptr<PackedObject> TextSprites::Copy() const {
  return std::make_shared<TextSprites>(*this);
}

AtlasRequests& AtlasRequests::Instance() { return Global<AtlasRequests>(); }

SceneObject& ObjectTemplate::AddTo(SceneObject& parent) const {
  // A released template has an empty root, which gives `Furnish` no size, picture or children to
  // work with.
  return parent.Instantiate(Name(), [this](SceneObject& object) { Furnish(object, _root); });
}

std::shared_ptr<PackedObject> ObjectTemplate::Copy() const {
  return std::make_shared<ObjectTemplate>(*this);
}

}  // namespace Engine
