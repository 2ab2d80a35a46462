/*
 * Opens packs on a worker and looks up their objects by class and name, either at once or through
 * a request that is answered a frame later. A request gets its result when it is made, but hides
 * it until the shared queue marks it done. The queue gathers requests and answers them in one
 * batch.
 */
#include "engine/packs/asset_pack.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/packs/pack_reader.h"
#include "engine/tasks/background.h"
#include "engine/tasks/routines.h"

namespace Engine {

/// Keeps the requests until they are answered.
class PackRequest::Queue {
 public:
  void Add(std::shared_ptr<PackRequest> request) {
    _waiting.push_back(std::move(request));
    // The request that finds the list empty starts the routine; those that follow before the next
    // frame join its batch.
    if (_waiting.size() == 1) _routines.Start(Answer());
  }

 private:
  Task<> Answer() {
    co_await NextFrame();
    // The list is emptied before any handler runs, so a request made by a handler starts a new
    // batch for a later frame.
    auto requests = std::exchange(_waiting, {});
    // Sorting after the wait lets a caller set the priority once `Request` has returned. Equal
    // priorities keep the order in which they were made.
    std::ranges::stable_sort(requests, std::greater(), &PackRequest::priority);
    for (const auto& request : requests) {
      // Done comes first, so that handlers can already read the objects.
      request->_done = true;
      Guarded("PackRequest", [&] { std::exchange(request->Completed, {})(*request); });
    }
  }

  std::vector<std::shared_ptr<PackRequest>> _waiting;
  Routines _routines{"PackRequest"};
};

std::shared_ptr<PackedObject> PackRequest::Object() const {
  return _done && !_found.empty() ? _found.front() : nullptr;
}

Future<std::shared_ptr<AssetPack>> AssetPack::Open(std::filesystem::path file) {
  return InBackground([file = std::move(file)] {
    return std::make_shared<AssetPack>(file.filename(), ReadPack(ZipArchive::Open(file)));
  });
}

PackedObjects AssetPack::All(const std::type_info& kind) const {
  PackedObjects found;
  for (const auto& object : _objects) {
    const PackedObject& candidate = *object;
    // Classes must match exactly, base classes other than `PackedObject` do not count: asking for
    // `SpriteSet` finds neither an `Atlas` nor a `TextSprites`.
    if (kind == typeid(PackedObject) || kind == typeid(candidate)) found.push_back(object);
  }
  return found;
}

std::shared_ptr<PackedObject> AssetPack::Find(const std::type_info& kind,
                                              std::string_view name) const {
  const PackedObjects found = Named(kind, name);
  return found.empty() ? nullptr : found.front();
}

std::shared_ptr<PackRequest> AssetPack::Request(const std::type_info& kind,
                                                std::string_view name) const {
  auto request = std::make_shared<PackRequest>();
  request->_found = Named(kind, name);
  Global<PackRequest::Queue>().Add(request);
  return request;
}

void AssetPack::Unload(bool releaseObjects) {
  for (const auto& object : std::exchange(_objects, {})) {
    if (releaseObjects) object->Release();
  }
}

PackedObjects AssetPack::Named(const std::type_info& kind, std::string_view name) const {
  PackedObjects found = All(kind);
  std::erase_if(found, [name](const auto& object) { return object->Name() != name; });
  return found;
}

}  // namespace Engine
