#pragma once

#include <span>
#include <vector>

#include "ui/panels/animated_ui_object.h"
#include "ui/widgets/slider_navigation.h"

namespace QuillonUI::Elements {

/// Pages side by side, of which one shows. A finger drags them, and when it lifts they snap to the
/// same page or to a neighbour.
class PageSlider : public Quillon::AnimatedUIObject {
 public:
  using PageList = std::vector<Engine::Handle<Engine::SceneObject>>;

  /// The window through which a page shows.
  Engine::Handle<Engine::SceneObject> viewport;
  /// The strip inside it that holds the pages.
  Engine::Handle<Engine::SceneObject> content;
  Engine::Handle<SliderNavigation> navigation;
  /// The part of the scene in which a press must hit only the slider; if null, all of it.
  Engine::Handle<Engine::SceneObject> raycaster;
  /// The share of the slider's width that a drag must exceed to turn the page.
  float relativeSwipeDeadzone = 0.2F;
  int defaultPageIndex = 0;

  Engine::Event<int> OnActivePageChange;

  const PageList& Pages() const { return _pages; }
  /// Lays the pages out and shows the default one. Other objects in their places are destroyed.
  void SetPages(PageList pages);
  /// In screen pixels.
  Engine::Vec2 PageSize() const;

  int ActivePage() const { return _currentPage; }
  // For these two, an index beyond either end means the page at that end.
  void SetActivePage(int index, bool immediate);
  void ScrollToPage(int index, bool immediate);

  /// Whether something was hit, and nothing but the slider.
  bool IsPointerOver(std::span<Engine::SceneObject* const> hits) const;

 protected:
  void OnUpdate() override;

 private:
  void DestroyReplacedPages();
  void Drag(float swipe);
  void Release();
  int NearestPage(int index) const;
  /// Where the content stands on the screen while the page shows.
  float PageX(int index) const;
  float WorldWidth() const;

  PageList _pages;
  int _currentPage = 0;
  float _initialX = 0;
  float _initialSwipeX = 0;
  bool _tapped = false;
};

}  // namespace QuillonUI::Elements
