#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/event.h"
#include "engine/packs/packed_objects.h"
#include "engine/tasks/future.h"

namespace Engine {

/// A look-up in a pack, which is answered on the next frame.
class PackRequest {
 public:
  /// Raised once, after which its handlers are dropped.
  Event<PackRequest&> Completed;

  /// Of the requests of one frame, those with a higher priority are answered first.
  int priority = 0;
  /// Changes nothing, as a pack holds no scenes.
  bool allowSceneActivation = true;

  bool Done() const { return _done; }
  float Progress() const { return _done ? 1 : 0; }
  /// Empty until it is done.
  PackedObjects Objects() const { return _done ? _found : PackedObjects(); }
  /// The first of them, or null.
  std::shared_ptr<PackedObject> Object() const;

 private:
  friend class AssetPack;
  class Queue;

  PackedObjects _found;
  bool _done = false;
};

/// The images, atlases and templates of one zip file (see `ReadPack`), loaded and unloaded
/// together. A look-up names the class it wants; `PackedObject` stands for any.
class AssetPack {
 public:
  AssetPack(std::string name, PackedObjects objects)
      : _name(std::move(name)), _objects(std::move(objects)) {}

  /// Reads and decodes the file on a worker thread. The pack is named after it.
  static Future<std::shared_ptr<AssetPack>> Open(std::filesystem::path file);

  const std::string& Name() const { return _name; }

  PackedObjects All(const std::type_info& kind) const;
  /// Null if there is none.
  std::shared_ptr<PackedObject> Find(const std::type_info& kind, std::string_view name) const;
  std::shared_ptr<PackRequest> Request(const std::type_info& kind, std::string_view name) const;

  /// Empties the pack. The objects it has handed out stay usable unless `releaseObjects` is set.
  void Unload(bool releaseObjects);

 private:
  PackedObjects Named(const std::type_info& kind, std::string_view name) const;

  std::string _name;
  PackedObjects _objects;
};

}  // namespace Engine
