#pragma once

#include "engine/widgets/image.h"
#include "ui/animators/base_ui_animator.h"

namespace QuillonUI::Core::Animations::CustomAnimation::Fade {

enum class FadeType {
  FadeIn,   ///< The overlay clears, uncovering the panel.
  FadeOut,  ///< The overlay covers it.
};

struct FadeAnimatorContext {
  FadeType type = FadeType::FadeIn;
};

/// Fades an image that lies over the panel. The image is enabled only for the fade; a stopped fade
/// leaves it as it stands.
class FadeAnimator : public ConfiguredUIAnimator<FadeAnimatorContext> {
 public:
  /// Whole fades a second.
  static constexpr float FADE_SPEED = 2;

  FadeAnimator(Engine::Image& overlay, FadeType type) : fade(&overlay) { settings.type = type; }

  Engine::Handle<Engine::Image> fade;

  void Animate(Engine::Handler<> callback, bool immediate) override;
  void Stop() override { StopRoutines(); }
  Engine::Color GetDestinationColor() const;

 protected:
  void OnCreated() override { fade->SetEnabled(false); }

 private:
  Engine::Task<> RunFade(Engine::Handler<> callback);
};

}  // namespace QuillonUI::Core::Animations::CustomAnimation::Fade
