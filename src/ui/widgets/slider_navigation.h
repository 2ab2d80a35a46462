#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/sprite.h"
#include "ui/panels/base_ui_object.h"

namespace QuillonUI::Elements {

/// The dot that stands for one page of a slider.
class NavigationPoint : public Core::BaseUIObject {
 public:
  virtual void SetActive(bool active) = 0;
};

/// A dot that swaps the sprite of its object's image.
class StandardNavigationPoint : public NavigationPoint {
 public:
  std::shared_ptr<Engine::Sprite> sprite;
  std::shared_ptr<Engine::Sprite> activeSprite;

  void SetActive(bool active) override;

 protected:
  void OnCreated() override { SetActive(_active); }

 private:
  bool _active = false;
};

/// The row of dots under a page slider.
class SliderNavigation : public Core::BaseUIObject {
 public:
  /// Builds an object with a `NavigationPoint`.
  Engine::Template navigationPointPrefab;
  /// The row that holds the dots. It is made one square wide for each.
  Engine::Handle<Engine::SceneObject> viewport;

  void SetNavigation(int pagesCount);
  /// Does nothing if there is no such dot.
  void SetActive(int index, bool active);

 private:
  std::vector<Engine::Handle<NavigationPoint>> _navPoints;
};

}  // namespace QuillonUI::Elements
