/*
 * Answers lookups by class and name for both kinds of bundle: LoadedBundle passes them to its
 * pack, while SimulatedBundle searches the objects it was given and wraps the result in a finished
 * request.
 */
#include "content/assets/loading/bundle.h"

#include <stdexcept>

#include "content/assets/asset.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Game::Core::Service {

using Engine::PackedObject;
using Engine::PackedObjects;

PackedObjects LoadedBundle::All(const std::type_info& kind) const { return _pack->All(kind); }

std::shared_ptr<PackedObject> LoadedBundle::Find(const std::type_info& kind,
                                                 std::string_view name) const {
  return _pack->Find(kind, name);
}

std::unique_ptr<ILoadAssetRequest> LoadedBundle::Request(const std::type_info& kind,
                                                         std::string_view name) const {
  return std::make_unique<LoadAssetRequestAsync>(_pack->Request(kind, name));
}

std::string SimulatedBundle::Name() const { return _bundleAsset.Name().value_or(""); }

PackedObjects SimulatedBundle::All(const std::type_info& kind) const {
  PackedObjects found;
  for (const auto& object : _objects) {
    const PackedObject& candidate = *object;
    // The exact dynamic class is compared, so an object of a derived class is left out.
    if (typeid(candidate) == kind) found.push_back(object);
  }
  return found;
}

std::shared_ptr<PackedObject> SimulatedBundle::Find(const std::type_info& kind,
                                                    std::string_view name) const {
  for (const auto& object : All(kind)) {
    // The first match in list order wins, and "Icons" also finds "icons".
    if (Engine::ToLower(object->Name()) == Engine::ToLower(name)) return object;
  }
  const std::string failure =
      fmt::format(R"(The bundle "{}" has no {} "{}")", Name(), Engine::TypeName(kind), name);
  Engine::Log::Info("{}", failure);
  throw std::out_of_range(failure);
}

std::unique_ptr<ILoadAssetRequest> SimulatedBundle::Request(const std::type_info& kind,
                                                            std::string_view name) const {
  auto request = std::make_unique<LoadAssetRequestSimulate>();
  // Find throws for an object that is not there, so the caller gets the exception from Request
  // itself and never a request without an object.
  request->SetAsset(Find(kind, name));
  request->SetAllAssets({request->Asset()});
  return request;
}

}  // namespace Game::Core::Service
