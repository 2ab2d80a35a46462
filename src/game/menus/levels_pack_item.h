#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animation_controller.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/panels/base_ui_object.h"

namespace Game::Data::Pictures {
class Levels;
}

namespace Veldra::UI {

/// One level pack in a list. It starts out locked.
class LevelsPackItem : public Engine::Component {
 public:
  using Levels = ::Game::Data::Pictures::Levels;

  /// The trigger of `unlockAnimation`, whose clip ends by calling `UnlockAnimationCompleted`.
  static constexpr const char* UNLOCK = "Unlock";

  Engine::Handle<Engine::Image> iconImage;
  Engine::Handle<Engine::Image> backImage;
  Engine::Handle<Engine::Button> playButton;
  /// Shows the term "<the pack's id>.name".
  Engine::Handle<Engine::Text> nameText;
  Engine::Handle<Engine::Text> counterText;
  Engine::Handle<Engine::Image> counterImage;
  /// May be absent.
  Engine::Handle<Engine::Image> newBonusMarker;
  Engine::Handle<QuillonUI::Core::BaseUIObject> lockedView;
  Engine::Handle<QuillonUI::Core::BaseUIObject> completedView;
  Engine::Handle<QuillonUI::Core::BaseUIObject> notCompletedView;
  Engine::Handle<Engine::AnimationController> unlockAnimation;

  Engine::Event<Levels&> OnItemClick;

  Levels& LevelsPack() const;
  /// Once for an item.
  void SetLevelsPack(Levels& levelsPack);
  void SetIcon(std::shared_ptr<Engine::Sprite> icon) const;
  void SetBackgroundImage(std::shared_ptr<Engine::Sprite> background) const;
  /// Colours the counter's badge, if `color` is an HTML colour.
  void SetColor(std::string_view color) const;

  /// Only a pack that is marked as new plays the animation.
  void UnlockItem(bool animate);
  void AnimateUnlock() const { unlockAnimation->SetTrigger(UNLOCK); }
  void UnlockAnimationCompleted() const { lockedView->Hide(/*immediate=*/false); }
  LevelsPackItem& SetCompleted();

  bool IsMarked() const { return _isMarked; }
  Engine::Image* NewBonusMarker() const { return newBonusMarker.Get(); }
  /// The marker itself stays until the list is filled again.
  void ResetNewBonusMarker();

 private:
  void OnCreated() override;
  void ShowMarker(bool show) const;

  Levels* _levelsPack = nullptr;
  bool _locked = true;
  bool _isMarked = false;
};

}  // namespace Veldra::UI
