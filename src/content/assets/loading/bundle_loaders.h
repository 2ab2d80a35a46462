#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "content/assets/loading/asset_loader.h"
#include "engine/tasks/routines.h"

namespace Game::Core::Service {

/// The bundles that are in memory, each under its descriptor's path and name.
class AssetBundlesCache {
 public:
  static AssetBundlesCache& Instance();
  static std::string GetBundleKey(const Assets::BundleAsset& asset);

  /// A key that is taken is an exception.
  void Add(const std::string& bundleKey, std::shared_ptr<IBundle> bundle);
  void Add(const Assets::BundleAsset& asset, std::shared_ptr<IBundle> bundle);
  /// Gives whether it was there. `unload` also releases every object loaded from it.
  bool Remove(const Assets::BundleAsset& asset, bool unload);
  /// Null if it is not there.
  std::shared_ptr<IBundle> GetBundle(const Assets::BundleAsset& asset) const;

 private:
  std::map<std::string, std::shared_ptr<IBundle>> _bundles;
};

/// Loads one asset bundle. It serves only what the cache holds, and throws for anything else;
/// reading files is left to its variants.
class AssetBundleLoader : public IAssetLoader {
 public:
  explicit AssetBundleLoader(Assets::BundleAsset& bundleAsset);

  Assets::BundleAsset& BundleAsset() const { return _bundleAsset; }

  float Weight() const override { return WEIGHT; }
  void SetCache(bool cache) override { _cache = cache; }
  void Load(ProgressInspector* progressInspector) override;
  void Unload() override;
  std::shared_ptr<IBundle> Data() const override { return _data; }
  Assets::Asset& Asset() const override;

 protected:
  virtual void DoLoad(const std::string& url, std::uint32_t version);
  virtual void LogCompleted(const IBundle& /*bundle*/) {}

  /// Gives false, and does nothing, if the cache does not hold the bundle.
  bool CompleteFromCache();
  /// A file that cannot be read is logged, and the loader never finishes.
  void LoadFromFile(std::filesystem::path file);
  /// `path` is what comes before the bundle's name, such as "AssetBundles/".
  void LoadFromStreamigAssets(const std::string& path);
  void OnLoaded(std::shared_ptr<Engine::AssetPack> pack);
  static void PullAtlases(const std::shared_ptr<IBundle>& bundle);
  void Complete(std::shared_ptr<IBundle> bundle);

 private:
  static constexpr float WEIGHT = 10;

  Engine::Task<> Read(std::filesystem::path file);

  Assets::BundleAsset& _bundleAsset;
  std::shared_ptr<IBundle> _data;
  bool _cache = true;
  Engine::Routines _routines{"AssetBundleLoader"};
};

/// Serves the bundles that development tools have put into the cache.
class AssetBundleLoaderSimulate : public AssetBundleLoader {
 public:
  using AssetBundleLoader::AssetBundleLoader;

  void Load(ProgressInspector* progressInspector) override;

 protected:
  void DoLoad(const std::string& /*url*/, std::uint32_t /*version*/) override {}
};

/// For development tools: takes the address of a bundle that is not cached to be a file's path.
class EditorAssetBundleLoader : public AssetBundleLoader {
 public:
  using AssetBundleLoader::AssetBundleLoader;

  void Load(ProgressInspector* progressInspector) override;

 protected:
  void DoLoad(const std::string& url, std::uint32_t version) override;
};

/// Makes the loader for a bundle's own descriptor.
class LoadAssetBundleFactory {
 public:
  static std::shared_ptr<IAssetLoader> GetAssetBundleLoader(Assets::BundleAsset& asset);
};

/// Makes loaders for the bundles that descriptors of any kind need.
class IAssetLoaderFactory {
 public:
  /// Both are empty for a descriptor that needs no bundle.
  struct Result {
    std::shared_ptr<IAssetLoader> loader;
    std::string assetName;  ///< The bundle's.
  };

  virtual ~IAssetLoaderFactory() = default;

  /// Every call makes a new loader.
  virtual Result GetLoader(Assets::Asset* asset) const = 0;
};

/// Knows where bundles, templates, atlases and icon sets keep their bundle.
class AssetLoaderFactory : public IAssetLoaderFactory {
 public:
  Result GetLoader(Assets::Asset* asset) const override;
};

}  // namespace Game::Core::Service
