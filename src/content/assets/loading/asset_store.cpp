/*
 * Tracks which descriptors use which bundle loader, and lets a bundle go once its last user has
 * gone. LoadAssets puts descriptors that must wait into _queued; when their loader finishes,
 * OnLoaded moves them to _ready and sets their flag. Unload goes the other way and asks both
 * tables, through AnyLoader, whether the bundle is still needed. Descriptors are held and compared
 * by address, so they must outlive their entries.
 */
#include "content/assets/loading/asset_store.h"

#include <algorithm>
#include <map>

#include "content/assets/atlas_assets.h"
#include "engine/core/log.h"

namespace Game::Core::Service {
namespace {

void MarkReady(Assets::Asset& asset, bool ready) {
  if (auto* icons = dynamic_cast<Assets::IconSet*>(&asset)) {
    icons->Ready();  // Its flag cannot be set: it follows its atlas's when asked.
  } else {
    asset.SetReady(ready);
  }
}

/// Whether setting the descriptor's flag sets the bundle's.
bool SharesFlag(const Assets::Asset& asset, const Assets::Asset& bundle) {
  const auto* atlas = dynamic_cast<const Assets::AtlasAsset*>(&asset);
  return &asset == &bundle || (atlas && atlas->Bundle() == &bundle);
}

}  // namespace

void IAssetStore::Unload(std::span<Assets::Asset* const> assets) {
  for (auto* asset : assets) {
    if (asset) Unload(*asset);
  }
}

std::shared_ptr<IAssetLoader> AssetStore::Table::Find(const Assets::Asset& asset) const {
  const auto found = std::ranges::find(_entries, &asset, &Entry::asset);
  return found == _entries.end() ? nullptr : found->loader;
}

std::shared_ptr<IAssetLoader> AssetStore::Table::Remove(const Assets::Asset& asset) {
  auto loader = Find(asset);
  std::erase_if(_entries, [&](const Entry& entry) { return entry.asset == &asset; });
  return loader;
}

void AssetStore::Table::Set(Assets::Asset& asset, std::shared_ptr<IAssetLoader> loader) {
  // Dropping the old entry first keeps one entry per descriptor. The loader comes by value, so it
  // survives even if that entry was its last holder.
  Remove(asset);
  _entries.push_back({&asset, std::move(loader)});
}

void AssetStore::LoadAssets(std::span<Assets::Asset* const> assets, Engine::Handler<> onComplete,
                            ProgressInspector* progressInspector) {
  const auto queue = std::make_shared<AssetsQueueLoader>(true, AssetsQueueLoader::DEBUG_NAME);
  // GetLoader makes a new loader every time, so an atlas and a prefab on bundle "ui" arrive with
  // two. The first is queued; the second is dropped, and its descriptor waits on the first.
  std::map<std::string, std::shared_ptr<IAssetLoader>> loadersByName;
  for (auto* asset : assets) {
    if (!asset || _queued.Find(*asset)) continue;
    const auto [loader, name] = _factory->GetLoader(asset);
    if (!loader) {
      Engine::Log::Error("Cannot load a {}: it names no bundle", asset->ClassId());
    } else if (loader->Asset().Ready()) {
      ShareLoaded(*asset, loader->Asset());
    } else if (const auto [known, isNew] = loadersByName.try_emplace(name, loader); isNew) {
      Subscribe(*asset, loader);
      queue->Add(loader);
    } else if (known->second->IsReady()) {
      _ready.Set(*asset, known->second);
    } else {
      Subscribe(*asset, known->second);
    }
  }

  // Stored before Load, because the load can finish inside that call and the handler then has to
  // find the queue here.
  _runningQueues.push_back(queue);
  queue->EventReady.Add(this, [this, onComplete = std::move(onComplete)](IAssetLoader& finished) {
    std::erase_if(_runningQueues, [&](const auto& running) { return running.get() == &finished; });
    onComplete();
  });
  queue->Load(progressInspector);
}

void AssetStore::Unload(Assets::Asset& asset) {
  const auto loader = _ready.Remove(asset);
  if (!loader) {
    // The load itself goes on; OnLoaded later finds no entry and lets the bundle go if it has no
    // other user.
    _queued.Remove(asset);
    return;
  }
  // Runs after the entry is removed, or the descriptor would count as a user of its own bundle.
  UnloadIfUnused(*loader);
  auto& bundle = loader->Asset();
  const bool needed = AnyLoader([&](const auto& other) { return &other.Asset() == &bundle; });
  if (!needed) bundle.SetReady(false);
  // A flag shared with a bundle that is still needed has to stay set. With an atlas and a prefab
  // on one bundle, unloading the atlas changes no flag; unloading the prefab then clears the
  // bundle's and its own.
  if (!needed || !SharesFlag(asset, bundle)) MarkReady(asset, false);
}

bool AssetStore::IsReadyOrLoading(Assets::Asset& asset) const {
  auto loader = _ready.Find(asset);
  if (!loader) loader = _queued.Find(asset);
  // A descriptor in neither table answers with its own flag, which ShareLoaded may have set for a
  // bundle that this store did not load.
  return loader ? loader->Asset().Ready() || loader->IsLoading() : asset.Ready();
}

std::shared_ptr<IBundle> AssetStore::LoadedBundleOf(const Assets::Asset& asset) const {
  const auto loader = _ready.Find(asset);
  return loader ? loader->Data() : nullptr;
}

std::vector<Assets::Asset*> AssetStore::AssetsOfBundle(std::string_view name) const {
  std::vector<Assets::Asset*> found;
  for (const Table* table : {&_queued, &_ready}) {
    for (const auto& entry : *table) {
      if (_factory->GetLoader(entry.asset).assetName == name) found.push_back(entry.asset);
    }
  }
  return found;
}

void AssetStore::ShareLoaded(Assets::Asset& asset, const Assets::Asset& bundle) {
  // If it was this store that loaded the bundle, the newcomer counts as one of its users.
  const auto user = std::ranges::find_if(
      _ready, [&](const Table::Entry& entry) { return &entry.loader->Asset() == &bundle; });
  if (user != _ready.end()) _ready.Set(asset, user->loader);
  MarkReady(asset, true);
}

void AssetStore::Subscribe(Assets::Asset& asset, const std::shared_ptr<IAssetLoader>& loader) {
  _queued.Set(asset, loader);
  // The handler keeps a reference, so the descriptor must live until the loader finishes, even if
  // it is unloaded before that.
  loader->EventReady.Add(this, [this, &asset](IAssetLoader& done) { OnLoaded(asset, done); });
}

void AssetStore::OnLoaded(Assets::Asset& asset, IAssetLoader& loader) {
  if (_queued.Remove(asset)) {
    _ready.Set(asset, loader.shared_from_this());
    MarkReady(asset, true);
  } else {
    UnloadIfUnused(loader);
  }
}

void AssetStore::UnloadIfUnused(IAssetLoader& loader) {
  // Separate calls have separate loaders, which get the same bundle from the cache.
  const auto bundle = loader.Data();
  if (!AnyLoader([&](const auto& other) { return other.Data() == bundle; })) loader.Unload();
}

bool AssetStore::AnyLoader(const std::function<bool(const IAssetLoader&)>& matches) const {
  const auto holds = [&](const Table::Entry& entry) { return matches(*entry.loader); };
  // Waiting descriptors count too: if one loader serves two and the first was unloaded meanwhile,
  // the second may still be in _queued when OnLoaded asks.
  return std::ranges::any_of(_ready, holds) || std::ranges::any_of(_queued, holds);
}

}  // namespace Game::Core::Service
