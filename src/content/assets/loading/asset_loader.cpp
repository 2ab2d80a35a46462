/*
 * Runs loaders in turn or all at once and merges their progress into one figure. Each loader's
 * EventReady leads to OnLoaderReady, which drops it from _loaders, marks its descriptor ready and
 * continues, until the empty list brings Complete. Progress is tracked apart in _followed, which a
 * loader may leave before it is ready. Loaders can finish inside their own Load, so both lists may
 * change in the middle of a call.
 */
#include "content/assets/loading/asset_loader.h"

#include <algorithm>
#include <stdexcept>

#include "content/assets/asset.h"
#include "data/serial/errors.h"
#include "engine/core/log.h"

namespace Game::Core::Service {

void IAssetLoader::Finish() {
  const auto keepAlive = weak_from_this().lock();  // Its queue lets go of it on hearing the event.
  // Set before the events, so that their listeners already see IsReady as true.
  _state = State::Ready;
  Report(1);
  EventReady(*this);
}

void AssetsQueueLoader::Add(const std::shared_ptr<IAssetLoader>& loader) {
  // A running parallel load has already started its loaders, and a newcomer would never be
  // started. A sequential queue reaches it in its turn.
  if (!loader || (_randomLoading && IsLoading())) throw std::logic_error("");
  if (loader->IsReady() || std::ranges::find(_loaders, loader) != _loaders.end()) return;

  _loaders.push_back(loader);
  _weight += loader->Weight();
  if (loader->CurrentProgress() >= 1) {
    _complete += loader->Weight();
  } else {
    Follow(loader);
  }
  Recalculate();
}

void AssetsQueueLoader::Load(ProgressInspector* progressInspector) {
  if (progressInspector) progressInspector->RegisterProgressive(*this);
  // Loaders that became ready elsewhere will not announce it again, and waiting for them would
  // stall the queue.
  std::erase_if(_loaders, [](const auto& loader) { return loader->IsReady(); });
  if (_loaders.empty()) {
    Complete();
    return;
  }
  if (IsLoading()) return;

  _state = State::Loading;
  EventStart(*this);
  if (_randomLoading) {
    // Iterates over a copy, since a loader that finishes within Start is erased from _loaders.
    for (const auto& loader : std::vector(_loaders)) Start(loader);
  } else {
    Continue();
  }
}

void AssetsQueueLoader::SetCache(bool /*cache*/) { throw Serial::NotImplementedError(); }

void AssetsQueueLoader::Unload() { throw Serial::NotImplementedError(); }

std::shared_ptr<IBundle> AssetsQueueLoader::Data() const { throw Serial::NotImplementedError(); }

Assets::Asset& AssetsQueueLoader::Asset() const { throw Serial::NotImplementedError(); }

void AssetsQueueLoader::ParseLoader(IAssetLoader& loader) {
  // An earlier listener may have unloaded it again.
  if (!loader.IsReady()) return;
  try {
    loader.Asset().SetReady(true);
  } catch (const std::exception& error) {
    // Only logged, so that one descriptor's exception does not hold up the loaders still to come.
    Engine::Log::Debug("No descriptor was made ready: {}", error.what());
  }
}

void AssetsQueueLoader::Follow(const std::shared_ptr<IAssetLoader>& loader) {
  if (std::ranges::find(_followed, loader) != _followed.end()) return;
  _followed.push_back(loader);
  // Captures a plain reference: a shared_ptr stored in the loader's own event would keep it alive
  // for good. _followed holds it meanwhile.
  loader->EventProgress.Add(
      this, [this, &source = *loader](float progress) { OnLoaderProgress(source, progress); });
}

void AssetsQueueLoader::OnLoaderProgress(IAssetLoader& loader, float progress) {
  if (progress >= 1) {
    _complete += loader.Weight();
    loader.EventProgress.RemoveAll(this);
    // Its weight has just moved to _complete, and staying in the list would count it twice.
    std::erase(_followed, loader.shared_from_this());
  }
  Recalculate();
}

void AssetsQueueLoader::Recalculate() {
  float total = _complete;
  float done = _complete;
  for (const auto& loader : _followed) {
    total += loader->Weight();
    done += loader->Weight() * loader->CurrentProgress();
  }
  // With weight 1 complete and a loader of weight 3 at half, this is 2.5 / 4 = 0.625. No weight at
  // all counts as full progress.
  Report(total > 0 ? std::clamp(done / total, 0.0F, 1.0F) : 1);
}

void AssetsQueueLoader::Start(const std::shared_ptr<IAssetLoader>& loader) {
  loader->SetIgnoreErrors(IgnoreErrors());
  loader->EventReady.Add(this, &AssetsQueueLoader::OnLoaderReady);
  // One that is already loading is only listened to.
  if (!loader->IsLoading()) loader->Load(nullptr);
}

void AssetsQueueLoader::Continue() {
  if (_loaders.empty()) {
    Complete();
  } else if (!_randomLoading) {
    const auto next = _loaders.front();  // It may leave the list before it returns.
    Start(next);
  }
}

void AssetsQueueLoader::OnLoaderReady(IAssetLoader& loader) {
  if (std::erase(_loaders, loader.shared_from_this()) == 0) throw std::logic_error("");
  loader.EventReady.Remove(this, &AssetsQueueLoader::OnLoaderReady);
  ParseLoader(loader);
  Continue();
}

void AssetsQueueLoader::Complete() {
  // Keeps a repeated Load of an emptied queue from raising EventReady again.
  if (IsReady()) return;
  for (const auto& loader : std::exchange(_followed, {})) loader->EventProgress.RemoveAll(this);
  Finish();
}

}  // namespace Game::Core::Service
