#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/game_app.h"
#include "data/preloader/preloader_main.h"
#include "framework/preloader/preloader_progress.h"

namespace Veldra::Core::App::Preloader {

/// Starts the game from the preloader scene: the tracking pipeline as it is created, and in its
/// first frame the outside SDKs and the application. The progress bar shows from the second frame.
class PreloaderMain : public ::Game::Core::App::Preloader::PreloaderMain {
 public:
  /// The progress label's languages, such as "en_us", and its text in each.
  PreloaderMain(std::vector<std::string> labelKeys, std::vector<std::string> labelValues)
      : _localization_progress_key(std::move(labelKeys)),
        _localization_progress_value(std::move(labelValues)) {}

  /// Raised when start-up has failed for good.
  Engine::Event<StartUpFailure> OnFailed;

  ::Game::Core::Service::Locale::LocaleRecord ProgressLabel() const {
    return CreateLocalization(_localization_progress_key, _localization_progress_value);
  }

 private:
  void OnCreated() override;
  void OnUpdate() override;

  template <class Initializer>
  void AddInitializer() {
    serviceInitializer.Add(*_initializers.emplace_back(std::make_unique<Initializer>()));
  }
  void Initialize();
  void StartProgress();
  void OnServicesInited(::Game::Core::IInitializableService& services);
  void OnGameAppInit();
  void Fail(StartUpFailure failure);

  std::vector<std::string> _localization_progress_key;
  std::vector<std::string> _localization_progress_value;
  std::vector<std::unique_ptr<::Game::Core::IInitializableService>> _initializers;
  Engine::Handle<::Game::Core::App::Preloader::PreloaderProgress> _progress;
  Engine::Handle<VeldraApp> _app;
  bool _firstFrame = false;
  bool _progressStarted = false;
};

}  // namespace Veldra::Core::App::Preloader
