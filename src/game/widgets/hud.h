#pragma once

#include <memory>
#include <utility>

#include "engine/particles/particle_effect.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Veldra::UI {

/// The look of the button for extra time: a sign beside its caption.
class GetTimeButton : public Engine::Component {
 public:
  /// The caption's right edge moves in by `adTextOffset`, to make room for the sign.
  GetTimeButton(Engine::Image& adSign, Engine::Text& text, float adTextOffset)
      : _adSign(&adSign), _text(&text), _adTextOffset(adTextOffset) {}

 private:
  void OnFirstFrame() override;

  Engine::Handle<Engine::Image> _adSign;
  Engine::Handle<Engine::Text> _text;
  float _adTextOffset;
};

/// The look of the hint button: it puts the icon into its object's image.
class HintButton : public Engine::Component {
 public:
  explicit HintButton(std::shared_ptr<Engine::Sprite> adIcon) : _adIcon(std::move(adIcon)) {}

 private:
  void OnFirstFrame() override { Object().Require<Engine::Image>().SetSprite(_adIcon); }

  std::shared_ptr<Engine::Sprite> _adIcon;
};

/// Makes its object's button usable only while the game's server can be reached.
class InternetButton : public Engine::Component {
 public:
  void SetActive(bool isActive);
  void SetAlwaysActive(bool alwaysActive);

 private:
  void OnCreated() override;

  bool _isActive = false;
  bool _alwaysActive = false;
};

/// Fills in its object's text: "{0}" is the application's version and "{1}" the game data's.
class VersionInfo : public Engine::Component {
 private:
  void OnCreated() override;
};

}  // namespace Veldra::UI

/// Celebrates when its object's toggle turns on, with particles and the trigger "Checked".
class ProgressSign : public Engine::Component {
 public:
  static constexpr const char* CHECKED = "Checked";

  explicit ProgressSign(Engine::ParticleEffect& particles) : _particles(&particles) {}

 private:
  void OnCreated() override;

  Engine::Handle<Engine::ParticleEffect> _particles;
};

/// Shows the frame rate in its object's text.
class FpsCounter : public Engine::Component {
 public:
  /// `discretization` is the time between updates, in milliseconds.
  explicit FpsCounter(int discretization) : _deltaTime(static_cast<float>(discretization) / 1000) {}

 private:
  void OnEnabled() override;
  void OnUpdate() override { ++_frameCount; }
  Engine::Task<> Count();

  float _deltaTime;
  int _frameCount = 0;
};
