#pragma once

#include <vector>

#include "game/menus/levels_pack_item.h"
#include "game/popups/modal_window.h"
#include "game/scene_management/scene_controller.h"

namespace Veldra::UI {

/// A list of bonus packs under a header. Its items are its object's last children.
class LevelsPackCategory : public QuillonUI::Core::BaseUIObject {
 public:
  using Levels = LevelsPackItem::Levels;

  Engine::Template levelsPackItem;
  /// The header, which an empty list hides.
  Engine::Handle<Engine::SceneObject> categoryNameGroup;
  bool alwaysHideCategoryHeader = false;

  const std::vector<Engine::Handle<LevelsPackItem>>& LevelsPackList() const {
    return _levelsPackList;
  }

  /// Fills the list anew with the packs that belong in it.
  virtual void Init(SceneManagement::SceneController& /*sceneController*/) {}
  /// The unlock animation plays if exactly one of the packs is marked as new.
  void FillData(const std::vector<Levels*>& levels);

 protected:
  LevelsPackCategory() = default;
  virtual void ItemClickedHandler(Levels& /*levelsPack*/) {}

 private:
  std::vector<Engine::Handle<LevelsPackItem>> _levelsPackList;
};

/// The packs that are open, the least recently played first.
class ProcessLevelsPackCategory : public LevelsPackCategory {
 public:
  Engine::Handle<ModalWindow> lockBonusPackWindow;

  /// Only for a pack that has levels left.
  Engine::Event<Levels&> OnLevelSelected;

  void Init(SceneManagement::SceneController& sceneController) override;

 private:
  void OnCreated() override;
  void ItemClickedHandler(Levels& levelsPack) override;
};

/// The packs that have been played through.
class FinishedLevelsPackCategory : public LevelsPackCategory {
 public:
  Engine::Handle<ModalWindow> completeBonusPackWindow;

  void Init(SceneManagement::SceneController& sceneController) override;

 private:
  void OnCreated() override;
  void ItemClickedHandler(Levels& levelsPack) override;
};

/// The pack that opens next.
class TomorrowLevelsPackCategory : public LevelsPackCategory {
 public:
  void Init(SceneManagement::SceneController& sceneController) override;

 private:
  void ItemClickedHandler(Levels& levelsPack) override;
};

}  // namespace Veldra::UI
