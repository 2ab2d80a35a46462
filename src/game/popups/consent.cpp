/*
 * Handles the player's consent and opens the two documents, both for the popup's own buttons and
 * for others in the scene. `OnCreated` publishes the popup through a global handle, which
 * `Instance` reads, and `OnInit` fetches the data that the handlers require.
 */
#include "game/popups/consent.h"

#include "engine/core/global.h"
#include "engine/device/url_opener.h"
#include "game/current_game.h"
#include "game/popups/modal_window.h"
#include "rules/game/consent.h"

namespace Quillon {

using Veldra::Required;

GDRP& GDRP::Instance() { return *Engine::Global<Engine::Handle<GDRP>>(); }

void GDRP::AcceptButtonHandler() {
  Veldra::InvokeAction(Required(_data, "gdrp").Accept(), "accept");
  SetActive(false);
}

void GDRP::OpenPrivacyPolicy() const {
  // A link that is absent from the data is passed on as an empty string.
  Engine::UrlOpener::Instance().Open(Required(_data, "gdrp").PrivacyPolicyLink().value_or(""));
}

void GDRP::OpenTermsOfUse() const {
  Engine::UrlOpener::Instance().Open(Required(_data, "gdrp").TermsOfUseLink().value_or(""));
}

void GDRP::OnCreated() {
  SceneUIModule::OnCreated();
  Object().Require<Veldra::UI::ModalWindow>().OnAccept.Add(this, &GDRP::AcceptButtonHandler);
  privacyPolicy->Clicked.Add(this, &GDRP::OpenPrivacyPolicy);
  termsOfUse->Clicked.Add(this, &GDRP::OpenTermsOfUse);
  Engine::Global<Engine::Handle<GDRP>>() = this;
}

void GDRP::OnInit() { _data = Veldra::CurrentGameData().Gdrp(); }

// Connecting waits for the first frame because `Instance` needs a popup whose `OnCreated` has
// already run.
void GDRPLinks::OnFirstFrame() {
  _privacyPolicyButton->Clicked.Add(&GDRP::Instance(), &GDRP::OpenPrivacyPolicy);
  _termsOfUseButton->Clicked.Add(&GDRP::Instance(), &GDRP::OpenTermsOfUse);
}

}  // namespace Quillon
