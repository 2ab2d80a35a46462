#pragma once

#include "engine/widgets/controls.h"
#include "game/scene_management/scene_module.h"

namespace Game::Data::Gdrp {
class GdrpData;
}

namespace Quillon {

/// The consent popup, which is active beside the first level until the player accepts. It also
/// opens the two documents for the rest of the scene. Its panel is a `ModalWindow`.
class GDRP : public Veldra::SceneManagement::SceneUIModule {
 public:
  Engine::Handle<Engine::Button> privacyPolicy;
  Engine::Handle<Engine::Button> termsOfUse;

  /// The one created last; throws if there is none.
  static GDRP& Instance();

  void AcceptButtonHandler();
  void OpenPrivacyPolicy() const;
  void OpenTermsOfUse() const;

 private:
  void OnCreated() override;
  void OnInit() override;

  ::Game::Data::Gdrp::GdrpData* _data = nullptr;
};

/// Makes two buttons open the privacy policy and the terms of use.
class GDRPLinks : public Engine::Component {
 public:
  GDRPLinks(Engine::Button& privacyPolicyButton, Engine::Button& termsOfUseButton)
      : _privacyPolicyButton(&privacyPolicyButton), _termsOfUseButton(&termsOfUseButton) {}

 private:
  void OnFirstFrame() override;

  Engine::Handle<Engine::Button> _privacyPolicyButton;
  Engine::Handle<Engine::Button> _termsOfUseButton;
};

}  // namespace Quillon
