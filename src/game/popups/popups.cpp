/*
 * Connects the popups' buttons on the first frame. The derived popups call the base version too,
 * or their document links would not respond.
 */
#include "game/popups/popups.h"

#include "game/popups/consent.h"

namespace Veldra::UI {

using Quillon::GDRP;

void MainPopup::OnFirstFrame() {
  // `Instance` is reached only if there is a link button, so a popup without links needs no
  // consent popup.
  if (privacyPolicyButton) {
    privacyPolicyButton->Clicked.Add(&GDRP::Instance(), &GDRP::OpenPrivacyPolicy);
  }
  if (termsOfUseButton) termsOfUseButton->Clicked.Add(&GDRP::Instance(), &GDRP::OpenTermsOfUse);
}

void GamePausePopup::Continue() const {
  OnContinue();
  Hide();
}

void GamePausePopup::Exit() const {
  OnExit();
  Hide();
}

void GamePausePopup::OnFirstFrame() {
  MainPopup::OnFirstFrame();
  continueButton->Clicked.Add(this, &GamePausePopup::Continue);
  exitButton->Clicked.Add(this, &GamePausePopup::Exit);
}

void StartMenuPopup::OnFirstFrame() {
  MainPopup::OnFirstFrame();
  doneButton->Clicked.Add(this, [this] { Hide(); });
}

}  // namespace Veldra::UI
