#pragma once

#include "engine/particles/particle_effect.h"
#include "engine/widgets/controls.h"
#include "game/scene_management/scene_module.h"
#include "ui/text/localized_text.h"

namespace Veldra::SceneManagement::Modules {

/// The screen after a completed level. It leads on to the next level, unless that was the pack's
/// last, and asks for a rating when the game data says so.
class CompleteMenu : public SceneUIModule {
 public:
  static constexpr float PROMPT_DELAY = 1;

  Engine::Handle<Core::Localization::LocalizedText> levelName;
  Engine::Handle<Engine::Button> continueButton;
  Engine::Handle<Engine::Button> exitToMenuButton;
  Engine::Handle<Engine::ParticleEffect> confetti;
  Engine::Handle<QuillonUI::Core::BaseUIObject> rateRequest;

  /// Keeps the buttons away until the prompt is up.
  Engine::Task<> ShowModal(Engine::Handle<QuillonUI::Core::BaseUIObject> modal, float delaySec);

 private:
  void OnInit() override;
  Core::IPromise<> Activate() override;
};

}  // namespace Veldra::SceneManagement::Modules
