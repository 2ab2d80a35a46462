#pragma once

#include "engine/widgets/controls.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::UI {

/// The rate request. The panel on its own object asks whether the player likes the game; a yes
/// leads towards the store's page, a no towards a mail to support. Each answer runs an action of
/// one of the game data's three prompts.
class RateUs : public Engine::Component {
 public:
  Engine::Handle<QuillonUI::Core::BaseUIObject> rateUsMenu;
  Engine::Handle<QuillonUI::Core::BaseUIObject> sendReportMenu;
  Engine::Handle<Engine::Button> likeButton;
  Engine::Handle<Engine::Button> dislikeButton;
  Engine::Handle<Engine::Button> rateButton;
  Engine::Handle<Engine::Button> discardRateButton;
  Engine::Handle<Engine::Button> sendReportButton;
  Engine::Handle<Engine::Button> discardReportButton;

  /// Whether the build settings name a store.
  static bool HasStore();
  /// Opens the game's page in the store, if there is one, and accepts the rate prompt.
  static void OpenRateUrl();

  void Like();
  void Dislike();
  void Rate();
  void DiscardRate();
  /// If the mail cannot be composed, this throws and the panel stays.
  void SendReport();
  void DiscardReport();

 private:
  void OnFirstFrame() override;
  void MoveOnTo(QuillonUI::Core::BaseUIObject& next) const;
};

}  // namespace Veldra::UI
