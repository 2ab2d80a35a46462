/*
 * Switches a note on and off, with a countdown that Show starts afresh and Hide ends.
 */
#include "ui/widgets/tooltip.h"

#include "engine/widgets/controls.h"

namespace QuillonUI::Elements::Tooltip {

void Tooltip::Show() {
  Object().SetActive(true);
  if (!autoHide) return;
  // An earlier countdown would otherwise hide the note too soon.
  StopRoutines();
  StartRoutine(HideLater());
}

void Tooltip::Hide() {
  StopRoutines();
  Object().SetActive(false);
}

void Tooltip::OnCreated() {
  Object().Require<Engine::Button>().Clicked.Add(this, [this] { Hide(); });
}

Engine::Task<> Tooltip::HideLater() {
  co_await Engine::Seconds(autoHideTime);
  Hide();
}

}  // namespace QuillonUI::Elements::Tooltip
