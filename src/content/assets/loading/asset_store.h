#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/assets/asset.h"
#include "content/assets/loading/bundle_loaders.h"
#include "framework/services/service.h"

namespace Game::Core::Service {

/// Loads the bundles that descriptors need, and hands out the objects in them.
class IAssetStore : public virtual IService {
 public:
  /// Loads each bundle once. When `onComplete` runs, possibly before this returns, the descriptors
  /// are ready. One that needs no bundle is logged and passed over. The inspector may be null.
  virtual void LoadAssets(std::span<Assets::Asset* const> assets, Engine::Handler<> onComplete,
                          ProgressInspector* progressInspector) = 0;

  /// Null if the store has not loaded the descriptor, or its bundle has no such object. With
  /// `instantiate` it is a copy.
  template <class T>
  std::shared_ptr<T> GetObject(const Assets::Asset& asset, std::string_view objectName,
                               bool instantiate) const {
    const auto bundle = LoadedBundleOf(asset);
    return bundle ? HandOut<T>(bundle->LoadAsset<T>(objectName), instantiate) : nullptr;
  }

  /// Gives false, and never calls back, if the store has not loaded the descriptor.
  template <class T>
  bool GetObjectAsync(const Assets::Asset& asset, std::string_view objectName,
                      Engine::Handler<std::shared_ptr<T>> callback, bool instantiate) const {
    const auto bundle = LoadedBundleOf(asset);
    if (!bundle) return false;
    const auto request = bundle->LoadAssetAsync<T>(objectName);
    if (request->IsDone()) {
      callback(HandOut<T>(request->Asset(), instantiate));
    } else {
      request->Completed().Add([callback, instantiate](const Engine::PackRequest& done) {
        callback(HandOut<T>(done.Object(), instantiate));
      });
    }
    return true;
  }

  /// The bundle itself goes with the last descriptor that uses it.
  virtual void Unload(Assets::Asset& asset) = 0;
  void Unload(std::span<Assets::Asset* const> assets);

  /// The first descriptor in the store that is a `T` and whose bundle has this name, or null.
  template <class T>
  T* GetAssetByName(std::string_view name) const {
    for (auto* asset : AssetsOfBundle(name)) {
      if (auto* found = dynamic_cast<T*>(asset)) return found;
    }
    return nullptr;
  }

  virtual bool IsReadyOrLoading(Assets::Asset& asset) const = 0;

 private:
  template <class T>
  static std::shared_ptr<T> HandOut(const std::shared_ptr<Engine::PackedObject>& object,
                                    bool instantiate) {
    return std::dynamic_pointer_cast<T>(object && instantiate ? object->Copy() : object);
  }

  virtual std::shared_ptr<IBundle> LoadedBundleOf(const Assets::Asset& asset) const = 0;
  /// Those still queued come first.
  virtual std::vector<Assets::Asset*> AssetsOfBundle(std::string_view name) const = 0;
};

/// The application's asset store. A descriptor is queued while its loader runs, and then ready.
class AssetStore : public IAssetStore {
 public:
  explicit AssetStore(
      std::unique_ptr<IAssetLoaderFactory> factory = std::make_unique<AssetLoaderFactory>())
      : _factory(std::move(factory)) {}

  void LoadAssets(std::span<Assets::Asset* const> assets, Engine::Handler<> onComplete,
                  ProgressInspector* progressInspector) override;
  using IAssetStore::Unload;
  void Unload(Assets::Asset& asset) override;
  bool IsReadyOrLoading(Assets::Asset& asset) const override;

 private:
  /// Descriptors with their loaders, in the order they came.
  class Table {
   public:
    struct Entry {
      Assets::Asset* asset;
      std::shared_ptr<IAssetLoader> loader;
    };

    /// Both give null for a descriptor that is not there.
    std::shared_ptr<IAssetLoader> Find(const Assets::Asset& asset) const;
    std::shared_ptr<IAssetLoader> Remove(const Assets::Asset& asset);
    void Set(Assets::Asset& asset, std::shared_ptr<IAssetLoader> loader);

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

   private:
    std::vector<Entry> _entries;
  };

  std::shared_ptr<IBundle> LoadedBundleOf(const Assets::Asset& asset) const override;
  std::vector<Assets::Asset*> AssetsOfBundle(std::string_view name) const override;

  void ShareLoaded(Assets::Asset& asset, const Assets::Asset& bundle);
  void Subscribe(Assets::Asset& asset, const std::shared_ptr<IAssetLoader>& loader);
  void OnLoaded(Assets::Asset& asset, IAssetLoader& loader);
  void UnloadIfUnused(IAssetLoader& loader);
  bool AnyLoader(const std::function<bool(const IAssetLoader&)>& matches) const;

  std::unique_ptr<IAssetLoaderFactory> _factory;
  Table _ready;
  Table _queued;
  std::vector<std::shared_ptr<AssetsQueueLoader>> _runningQueues;
};

}  // namespace Game::Core::Service
