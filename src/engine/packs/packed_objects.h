#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/sprite.h"

namespace Engine {

class SceneObject;

using Sprites = std::vector<std::shared_ptr<Sprite>>;

/// A named thing out of an `AssetPack`.
class PackedObject {
 public:
  PackedObject& operator=(const PackedObject&) = delete;
  virtual ~PackedObject() = default;

  const std::string& Name() const { return _name; }

  /// The copy shares the pictures, and keeps them when this object is released.
  virtual std::shared_ptr<PackedObject> Copy() const = 0;

  /// Lets go of its pictures, whoever still holds the object.
  void Release();
  bool Released() const { return _released; }

 protected:
  explicit PackedObject(std::string name) : _name(std::move(name)) {}
  PackedObject(const PackedObject&) = default;

 private:
  virtual void DropPictures() = 0;

  std::string _name;
  bool _released = false;
};

using PackedObjects = std::vector<std::shared_ptr<PackedObject>>;

/// A single picture.
class PackedImage final : public PackedObject {
 public:
  explicit PackedImage(std::shared_ptr<Sprite> sprite)
      : PackedObject(sprite->Name()), _sprite(std::move(sprite)) {}

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  std::shared_ptr<PackedObject> Copy() const override;

 private:
  void DropPictures() override { _sprite.reset(); }

  std::shared_ptr<Sprite> _sprite;
};

/// Sprites that are looked up by name. Several may share one, such as the sizes of an icon.
class SpriteSet : public PackedObject {
 public:
  /// The first `limit` sprites of that name.
  Sprites FindAll(std::string_view name, std::size_t limit) const;
  /// The first sprite of that name, or null.
  std::shared_ptr<Sprite> Find(std::string_view name) const;

 protected:
  SpriteSet(std::string name, Sprites sprites)
      : PackedObject(std::move(name)), _sprites(std::move(sprites)) {}

 private:
  void DropPictures() override { _sprites.clear(); }

  Sprites _sprites;
};

/// Sprites that the templates of any pack may ask for, by the atlas's tag.
class Atlas final : public SpriteSet {
 public:
  Atlas(std::string name, std::string tag, Sprites sprites)
      : SpriteSet(std::move(name), std::move(sprites)), _tag(std::move(tag)) {}

  const std::string& Tag() const { return _tag; }
  std::shared_ptr<PackedObject> Copy() const override;

 private:
  std::string _tag;
};

/// Sprites that are meant to stand among the characters of a text.
class TextSprites final : public SpriteSet {
 public:
  TextSprites(std::string name, Sprites sprites) : SpriteSet(std::move(name), std::move(sprites)) {}

  std::shared_ptr<PackedObject> Copy() const override;
};

/// Where the engine asks for an atlas that it knows only by tag. The answer may come much later.
struct AtlasRequests {
  using Delivery = Handler<const std::shared_ptr<Atlas>&>;

  static AtlasRequests& Instance();

  Event<const std::string&, const Delivery&> Requested;
};

/// A tree of pictures that can be put into a scene any number of times.
class ObjectTemplate final : public PackedObject {
 public:
  /// One object of the tree, placed from its parent's centre.
  struct Node {
    std::string name;
    Vec2 size;
    Vec2 offset;
    std::shared_ptr<Sprite> picture;
    /// With a tag, the picture is that atlas's sprite, and is shown once the atlas is delivered.
    std::string atlasTag;
    std::string spriteName;
    std::vector<Node> children;
  };

  explicit ObjectTemplate(Node root) : PackedObject(root.name), _root(std::move(root)) {}

  SceneObject& AddTo(SceneObject& parent) const;
  std::shared_ptr<PackedObject> Copy() const override;

 private:
  void DropPictures() override { _root = {}; }

  Node _root;
};

}  // namespace Engine
