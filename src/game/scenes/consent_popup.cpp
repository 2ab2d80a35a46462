/*
 * Builds the consent popup as a modal window with a text, two policy links and an accept button;
 * the window gets the button, and the GDRP component on the same object gets the links.
 */
#include "game/popups/consent.h"
#include "game/popups/modal_window.h"
#include "game/scenes/screens.h"

namespace Veldra::Scenes {

void AddConsentPopup(SceneObject& canvas) {
  auto& popup = canvas.AddChild("Consent");
  auto& window = popup.Add<UI::ModalWindow>();
  // The first picture arrives while it is up.
  auto& card = MakePopup(window, "consent.title", Veil::Dims);
  AddParagraph(card, "consent.text");
  const auto [privacyPolicy, termsOfUse] = AddPolicyLinks(card);
  window.acceptButton = &AddPill(card, "consent_accept", "consent.accept", Theme::GO);

  auto& module = popup.Add<Quillon::GDRP>();
  module.privacyPolicy = &privacyPolicy;
  module.termsOfUse = &termsOfUse;
}

}  // namespace Veldra::Scenes
