#pragma once

#include "content/assets/loading/asset_store.h"
#include "engine/widgets/pointer_router.h"
#include "framework/modules/module.h"
#include "ui/helpers/main_camera.h"

namespace Veldra::Module::Main {

/// The main module's controller, which has nothing to add.
class MainController : public ::Game::Core::ModuleControllerBase {};

/// Gives a view of the main scene its model, controller, camera and input in one place. No shipped
/// scene has one.
class MainMediator : public Engine::Component {
 public:
  /// Raised only on becoming ready.
  Engine::Event<bool> OnReadyChangedEvent;

  /// Whether any mediator has been connected.
  static bool IsInitialized();

  void Init();
  /// The scene must have a camera on an object named "MainCamera".
  void Connect(::Game::Core::Model::Model& model, MainController& controller);
  void OnReadyChanged(bool ready) const;

  ::Game::Core::Model::Model* Model() const { return _model; }
  MainController* Controller() const { return _controller; }
  Core::MainCamera* Camera() const { return _camera.Get(); }
  Engine::PointerRouter* EventSystem() const { return _eventSystem; }
  ::Game::Core::Service::IAssetStore* AssetStore() const { return _assetStore.Get(); }

 private:
  void OnDestroyed() override;

  ::Game::Core::Model::Model* _model = nullptr;
  MainController* _controller = nullptr;
  Engine::Handle<Core::MainCamera> _camera;
  Engine::PointerRouter* _eventSystem = nullptr;
  Engine::Handle<::Game::Core::Service::IAssetStore> _assetStore;
};

}  // namespace Veldra::Module::Main
