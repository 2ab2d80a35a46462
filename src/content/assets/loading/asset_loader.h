#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/assets/loading/bundle.h"
#include "framework/progress/progress_inspector.h"

namespace Game::Core::Service {

using Util::Progress::ProgressInspector;

/// Loads what one descriptor names, and reports its progress. It may finish before `Load` returns.
class IAssetLoader : public Util::Progress::ProgressiveBase,
                     public std::enable_shared_from_this<IAssetLoader> {
 public:
  Engine::Event<IAssetLoader&> EventStart;
  Engine::Event<IAssetLoader&> EventReady;

  bool IsLoading() const { return _state == State::Loading; }
  bool IsReady() const { return _state == State::Ready; }

  /// Whether a newly loaded bundle goes into the `AssetBundlesCache`.
  virtual void SetCache(bool cache) = 0;
  bool IgnoreErrors() const { return _ignoreErrors; }
  void SetIgnoreErrors(bool ignoreErrors) { _ignoreErrors = ignoreErrors; }

  /// The inspector may be null.
  virtual void Load(ProgressInspector* progressInspector) = 0;
  virtual void Unload() = 0;

  /// Null until it has loaded.
  virtual std::shared_ptr<IBundle> Data() const = 0;
  /// The descriptor whose readiness this loader decides.
  virtual Assets::Asset& Asset() const = 0;

 protected:
  enum class State { Idle, Loading, Ready };

  using ProgressiveBase::ProgressiveBase;

  /// Becomes ready, at full progress, and says so.
  void Finish();

  State _state = State::Idle;

 private:
  bool _ignoreErrors = false;
};

/// Runs loaders one after another or all at once; its progress is the weighted mean of theirs. It
/// holds each until it has finished. Having no bundle or descriptor of its own, it throws
/// `NotImplementedError` from `SetCache`, `Unload`, `Data` and `Asset`.
class AssetsQueueLoader : public IAssetLoader {
 public:
  static constexpr const char* DEBUG_NAME = "AssetsQueueLoader";

  /// With `randomLoading` it starts all its loaders at once.
  AssetsQueueLoader(bool randomLoading, std::string debugName)
      : IAssetLoader(std::move(debugName)), _randomLoading(randomLoading) {}

  /// Throws for a null loader, and while it is loading all at once.
  void Add(const std::shared_ptr<IAssetLoader>& loader);

  float Weight() const override { return _weight; }
  void SetCache(bool cache) override;
  void Load(ProgressInspector* progressInspector) override;
  void Unload() override;
  std::shared_ptr<IBundle> Data() const override;
  Assets::Asset& Asset() const override;

 protected:
  /// Takes what a finished loader has brought. Here, that makes its descriptor ready.
  virtual void ParseLoader(IAssetLoader& loader);

 private:
  void Follow(const std::shared_ptr<IAssetLoader>& loader);
  void OnLoaderProgress(IAssetLoader& loader, float progress);
  void Recalculate();
  void Start(const std::shared_ptr<IAssetLoader>& loader);
  void Continue();
  void OnLoaderReady(IAssetLoader& loader);
  void Complete();

  bool _randomLoading;
  std::vector<std::shared_ptr<IAssetLoader>> _loaders;   ///< Those that have not finished.
  std::vector<std::shared_ptr<IAssetLoader>> _followed;  ///< Those short of full progress.
  float _complete = 0;  ///< The weight of the loaders that have reached full progress.
  float _weight = 0;
};

}  // namespace Game::Core::Service
