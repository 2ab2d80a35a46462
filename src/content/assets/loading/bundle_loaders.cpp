/*
 * Finds the bundle behind a descriptor and takes its loader from request to finished bundle. Load
 * calls the virtual DoLoad, where each variant decides what happens when the cache lacks the
 * bundle. A hit goes straight to Complete, while a file goes through Read and OnLoaded, which also
 * fills the cache and registers atlases. All loaders share one global cache, so separate loaders
 * for one descriptor end up with the same bundle object.
 */
#include "content/assets/loading/bundle_loaders.h"

#include <stdexcept>
#include <utility>

#include "content/assets/atlas_assets.h"
#include "content/assets/loading/sprite_atlases_service.h"
#include "content/assets/prefab_assets.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "framework/services/service_locator.h"
#include "framework/util/platform_utils.h"

namespace Game::Core::Service {
namespace {

constexpr const char* PLACEHOLDER_ADDRESS = "unused";

Assets::BundleAsset* BundleOf(Assets::Asset* asset) {
  if (auto* bundle = dynamic_cast<Assets::BundleAsset*>(asset)) return bundle;
  if (auto* prefab = dynamic_cast<Assets::PrefabAsset*>(asset)) return prefab->Bundle();
  // An icon set has no bundle of its own, so the search goes on with its atlas. A null atlas fails
  // every cast and ends as null.
  if (auto* icons = dynamic_cast<Assets::IconSet*>(asset)) return BundleOf(icons->Atlas());
  if (auto* atlas = dynamic_cast<Assets::AtlasAsset*>(asset)) return atlas->Bundle();
  return nullptr;
}

}  // namespace

AssetBundlesCache& AssetBundlesCache::Instance() { return Engine::Global<AssetBundlesCache>(); }

std::string AssetBundlesCache::GetBundleKey(const Assets::BundleAsset& asset) {
  // The parts are joined without a separator: path "ui/" and name "icons" give "ui/icons".
  return asset.Path().value_or("") + asset.Name().value_or("");
}

void AssetBundlesCache::Add(const std::string& bundleKey, std::shared_ptr<IBundle> bundle) {
  if (!_bundles.try_emplace(bundleKey, std::move(bundle)).second) {
    throw std::logic_error(fmt::format("Same bundle {} already cached.", bundleKey));
  }
}

void AssetBundlesCache::Add(const Assets::BundleAsset& asset, std::shared_ptr<IBundle> bundle) {
  Add(GetBundleKey(asset), std::move(bundle));
}

bool AssetBundlesCache::Remove(const Assets::BundleAsset& asset, bool unload) {
  // Taking the entry out first means that no lookup can find the bundle while it unloads; the
  // extracted node keeps it alive until the return.
  const auto entry = _bundles.extract(GetBundleKey(asset));
  if (entry && unload) entry.mapped()->Unload(true);
  return !entry.empty();
}

std::shared_ptr<IBundle> AssetBundlesCache::GetBundle(const Assets::BundleAsset& asset) const {
  const auto found = _bundles.find(GetBundleKey(asset));
  return found == _bundles.end() ? nullptr : found->second;
}

AssetBundleLoader::AssetBundleLoader(Assets::BundleAsset& bundleAsset)
    : IAssetLoader("AssetBundleLoader "), _bundleAsset(bundleAsset) {}

Assets::Asset& AssetBundleLoader::Asset() const { return _bundleAsset; }

void AssetBundleLoader::Load(ProgressInspector* progressInspector) {
  if (progressInspector) progressInspector->RegisterProgressive(*this);
  // Set before DoLoad, which can complete the load within the call; setting it afterwards would
  // overwrite the finished state.
  _state = State::Loading;
  DoLoad(PLACEHOLDER_ADDRESS, _bundleAsset.Version());
}

void AssetBundleLoader::Unload() {
  if (!IsReady()) return;
  // Atlases are unregistered while the bundle is still loaded and _data still points to it.
  if (auto* atlases = ServiceLocator::Instance().GetService<SpriteAtlasesService>()) {
    atlases->UnregisterBundleAtlases(_data);
  }
  // Remove already unloads a cached bundle. The direct call is for one that is not in the cache,
  // as after SetCache(false).
  if (!AssetBundlesCache::Instance().Remove(_bundleAsset, true)) _data->Unload(true);
  _state = State::Idle;
  _data.reset();
}

void AssetBundleLoader::DoLoad(const std::string& /*url*/, std::uint32_t /*version*/) {
  if (!CompleteFromCache()) throw std::runtime_error("deprecated code");
}

bool AssetBundleLoader::CompleteFromCache() {
  auto bundle = AssetBundlesCache::Instance().GetBundle(_bundleAsset);
  if (!bundle) return false;
  // Completes within the call, so handlers of a cached bundle run before Load returns.
  Complete(std::move(bundle));
  return true;
}

void AssetBundleLoader::LoadFromFile(std::filesystem::path file) {
  _routines.Start(Read(std::move(file)));
}

void AssetBundleLoader::LoadFromStreamigAssets(const std::string& path) {
  LoadFromFile(Engine::ResolvePackagePath(Util::PlatformUtils::GetStreamingAssetsPath(path) +
                                          _bundleAsset.Name().value_or("")));
}

// The path is a value because the coroutine can outlast the caller's variable, and a reference
// would then dangle.
Engine::Task<> AssetBundleLoader::Read(std::filesystem::path file) {
  const auto opening = Engine::AssetPack::Open(std::move(file));
  OnLoaded(co_await opening);
}

void AssetBundleLoader::OnLoaded(std::shared_ptr<Engine::AssetPack> pack) {
  const std::shared_ptr<IBundle> bundle = std::make_shared<LoadedBundle>(std::move(pack));
  // Caching and atlas registration come before Complete, so that whoever is told of the finished
  // load finds both in place.
  if (_cache) AssetBundlesCache::Instance().Add(_bundleAsset, bundle);
  PullAtlases(bundle);
  Complete(bundle);
}

void AssetBundleLoader::PullAtlases(const std::shared_ptr<IBundle>& bundle) {
  if (auto* atlases = ServiceLocator::Instance().GetService<SpriteAtlasesService>()) {
    atlases->RegisterBundleAtlases(bundle);
  }
}

void AssetBundleLoader::Complete(std::shared_ptr<IBundle> bundle) {
  LogCompleted(*bundle);
  // Has to precede Finish, since handlers read Data() as soon as they are told, as
  // AssetStore::UnloadIfUnused does.
  _data = std::move(bundle);
  Finish();
}

void AssetBundleLoaderSimulate::Load(ProgressInspector* /*progressInspector*/) {
  if (!CompleteFromCache()) {
    throw std::logic_error("Don't use class AssetBundleLoaderSimulate not in the editor!");
  }
}

void EditorAssetBundleLoader::Load(ProgressInspector* /*progressInspector*/) {
  _state = State::Loading;
  // What DoLoad throws ends in the log, so the caller of Load gets no exception.
  try {
    DoLoad(PLACEHOLDER_ADDRESS, 0);
  } catch (const std::exception& error) {
    Engine::Log::Debug("EditorAssetBundleLoader: {}", error.what());
  }
}

void EditorAssetBundleLoader::DoLoad(const std::string& url, std::uint32_t /*version*/) {
  if (!CompleteFromCache()) LoadFromFile(url);
}

std::shared_ptr<IAssetLoader> LoadAssetBundleFactory::GetAssetBundleLoader(
    Assets::BundleAsset& asset) {
  return std::make_shared<AssetBundleLoader>(asset);
}

IAssetLoaderFactory::Result AssetLoaderFactory::GetLoader(Assets::Asset* asset) const {
  auto* bundle = BundleOf(asset);
  if (!bundle) return {};
  // The loader's Asset() is the bundle's descriptor, not the one passed in. AssetStore relies on
  // this to see that an icon set's bundle is ready.
  return {LoadAssetBundleFactory::GetAssetBundleLoader(*bundle), bundle->Name().value_or("")};
}

}  // namespace Game::Core::Service
