#pragma once

#include "engine/widgets/canvas.h"
#include "game/scene_management/scene_controller.h"

namespace Veldra::SceneManagement::Controllers {

/// The main scene's controller. As the scene boots it chooses the language and asks for the banner.
class MainSceneController : public SceneController {
 public:
  static constexpr const char* OBJECT_NAME = "MainSceneController";

  /// The canvas of the bootstrap object "UI".
  Engine::Canvas& UI() const { return *_ui; }

 private:
  const std::type_info* DefaultActiveModule() const override;
  void AfterBoot() override;

  Engine::Handle<Engine::Canvas> _ui;
};

}  // namespace Veldra::SceneManagement::Controllers
