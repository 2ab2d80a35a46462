/*
 * Collects the model, controller, camera and pointer router in Connect, and the asset store
 * separately in Init. The accessors for them return null until then.
 */
#include "game/main/main_mediator.h"

#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "game/current_game.h"

namespace Veldra::Module::Main {
namespace {

constexpr const char* CAMERA_NAME = "MainCamera";

struct MediatorState {
  bool isInitialized = false;
};

}  // namespace

bool MainMediator::IsInitialized() { return Engine::Global<MediatorState>().isInitialized; }

void MainMediator::Init() { _assetStore = &RequireService<Service::IAssetStore>(); }

void MainMediator::Connect(::Game::Core::Model::Model& model, MainController& controller) {
  _model = &model;
  _controller = &controller;
  _camera = &Required(Engine::Scenes::Instance().Find(CAMERA_NAME), CAMERA_NAME)
                 .Require<Core::MainCamera>();
  _eventSystem = &Engine::Global<Engine::PointerRouter>();
  // Set last, once the camera has been looked up. The flag is global, not per mediator, and
  // OnDestroyed leaves it set.
  Engine::Global<MediatorState>().isInitialized = true;
}

void MainMediator::OnReadyChanged(bool ready) const {
  // A change to not ready is dropped, so listeners only receive true.
  if (ready) OnReadyChangedEvent(true);
}

void MainMediator::OnDestroyed() {
  _model = nullptr;
  _controller = nullptr;
}

}  // namespace Veldra::Module::Main
