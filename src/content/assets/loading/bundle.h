/*
 * Gives callers typed access to the objects in a bundle, whether it was read from a file or put
 * together from objects in memory. The templates in IBundle turn their type argument into a
 * std::type_info, pass it to private virtual functions that the two bundle classes implement, and
 * cast the result back. Asynchronous lookups return an ILoadAssetRequest, which either forwards to
 * the engine's request or is finished from the start. Callers therefore have to check IsDone()
 * before they wait for Completed().
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/packs/asset_pack.h"

namespace Game::Data::Assets {
// Declarations are enough here, since this header only keeps a reference to a descriptor and calls
// nothing on it.
class Asset;
class BundleAsset;
}  // namespace Game::Data::Assets

namespace Game::Core::Service {

namespace Assets = ::Game::Data::Assets;

/// The loading of one object out of a bundle.
class ILoadAssetRequest {
 public:
  virtual ~ILoadAssetRequest() = default;

  virtual bool IsDone() const = 0;
  virtual float Progress() const = 0;
  virtual int Priority() const = 0;
  virtual void SetPriority(int priority) = 0;
  virtual bool AllowSceneActivation() const = 0;
  virtual void SetAllowSceneActivation(bool allow) = 0;
  /// Not raised for a request that is done already.
  virtual Engine::Event<Engine::PackRequest&>& Completed() = 0;
  // The object comes untyped, so the caller has to cast it to the class it asked for.
  virtual std::shared_ptr<Engine::PackedObject> Asset() const = 0;
  virtual Engine::PackedObjects AllAssets() const = 0;
};

/// A request that the engine is working on.
class LoadAssetRequestAsync : public ILoadAssetRequest {
 public:
  // The request must not be null, as every method uses it unchecked.
  explicit LoadAssetRequestAsync(std::shared_ptr<Engine::PackRequest> request)
      : _request(std::move(request)) {}

  bool IsDone() const override { return _request->Done(); }
  float Progress() const override { return _request->Progress(); }
  int Priority() const override { return _request->priority; }
  // Writes straight into the engine's request, so the change is seen by whoever else holds it.
  void SetPriority(int priority) override { _request->priority = priority; }
  bool AllowSceneActivation() const override { return _request->allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) override { _request->allowSceneActivation = allow; }
  // Handlers are added to the engine's request and not to this wrapper, so they last as long as
  // that request does.
  Engine::Event<Engine::PackRequest&>& Completed() override { return _request->Completed; }
  std::shared_ptr<Engine::PackedObject> Asset() const override { return _request->Object(); }
  Engine::PackedObjects AllAssets() const override { return _request->Objects(); }

 private:
  std::shared_ptr<Engine::PackRequest> _request;
};

/// A request that is done from the start.
class LoadAssetRequestSimulate : public ILoadAssetRequest {
 public:
  bool IsDone() const override { return true; }
  float Progress() const override { return 1; }
  int Priority() const override { return 1; }
  // There is no work left to schedule, so the value is dropped and Priority() stays 1.
  void SetPriority(int /*priority*/) override {}
  bool AllowSceneActivation() const override { return false; }
  void SetAllowSceneActivation(bool /*allow*/) override {}
  // This class never raises the event; it exists so that callers can treat both kinds of request
  // alike.
  Engine::Event<Engine::PackRequest&>& Completed() override { return _completed; }

  std::shared_ptr<Engine::PackedObject> Asset() const override { return _asset; }
  // SimulatedBundle::Request fills in the object before it hands the request out, which is what
  // makes a constant IsDone() true.
  void SetAsset(std::shared_ptr<Engine::PackedObject> asset) { _asset = std::move(asset); }
  Engine::PackedObjects AllAssets() const override { return _allAssets; }
  void SetAllAssets(Engine::PackedObjects assets) { _allAssets = std::move(assets); }

 private:
  Engine::Event<Engine::PackRequest&> _completed;
  std::shared_ptr<Engine::PackedObject> _asset;
  Engine::PackedObjects _allAssets;
};

/// A loaded asset bundle, whose objects are asked for by class and name.
class IBundle {
 public:
  virtual ~IBundle() = default;

  // A virtual function cannot be a template, so the class travels as typeid(T) and the virtual
  // functions deal in untyped objects.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets() const {
    std::vector<std::shared_ptr<T>> all;
    // The cast is unchecked: it relies on All giving back only objects that really are of class T.
    for (const auto& object : All(typeid(T))) all.push_back(std::static_pointer_cast<T>(object));
    return all;
  }
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
    // Also unchecked, so Find must respect the class it is given. A null result stays null;
    // whether a missing object gives null or an exception depends on the bundle.
    return std::static_pointer_cast<T>(Find(typeid(T), assetName));
  }
  template <class T>
  std::unique_ptr<ILoadAssetRequest> LoadAssetAsync(std::string_view assetName) const {
    return Request(typeid(T), assetName);
  }

  // After a call with true, objects taken from a LoadedBundle should no longer be used; a
  // SimulatedBundle ignores the call.
  virtual void Unload(bool unloadAllLoadedObjects) = 0;
  virtual std::string Name() const = 0;

 private:
  // Overriders must return objects that can be cast to the class in `kind`, because the public
  // templates do not check.
  virtual Engine::PackedObjects All(const std::type_info& kind) const = 0;
  virtual std::shared_ptr<Engine::PackedObject> Find(const std::type_info& kind,
                                                     std::string_view name) const = 0;
  virtual std::unique_ptr<ILoadAssetRequest> Request(const std::type_info& kind,
                                                     std::string_view name) const = 0;
};

/// A bundle that was read from a file. An object that it lacks is null.
class LoadedBundle : public IBundle {
 public:
  explicit LoadedBundle(std::shared_ptr<Engine::AssetPack> pack) : _pack(std::move(pack)) {}

  void Unload(bool unloadAllLoadedObjects) override { _pack->Unload(unloadAllLoadedObjects); }
  std::string Name() const override { return _pack->Name(); }

 private:
  Engine::PackedObjects All(const std::type_info& kind) const override;
  std::shared_ptr<Engine::PackedObject> Find(const std::type_info& kind,
                                             std::string_view name) const override;
  std::unique_ptr<ILoadAssetRequest> Request(const std::type_info& kind,
                                             std::string_view name) const override;

  std::shared_ptr<Engine::AssetPack> _pack;
};

/// Objects at hand that stand in for a bundle. Classes must match exactly, names in any case, and
/// asking for an object that it lacks is an exception.
class SimulatedBundle : public IBundle {
 public:
  // The descriptor is kept by reference and must outlive the bundle; Name() reads it anew at each
  // call.
  SimulatedBundle(Engine::PackedObjects objects, const Assets::BundleAsset& bundleAsset)
      : _objects(std::move(objects)), _bundleAsset(bundleAsset) {}

  // The objects were not read from a pack, so they simply live until their last shared pointer
  // goes.
  void Unload(bool /*unloadAllLoadedObjects*/) override {}
  std::string Name() const override;

 private:
  Engine::PackedObjects All(const std::type_info& kind) const override;
  std::shared_ptr<Engine::PackedObject> Find(const std::type_info& kind,
                                             std::string_view name) const override;
  std::unique_ptr<ILoadAssetRequest> Request(const std::type_info& kind,
                                             std::string_view name) const override;

  Engine::PackedObjects _objects;
  const Assets::BundleAsset& _bundleAsset;
};

}  // namespace Game::Core::Service
