#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::UI {

/// What one tab shows.
class PageView : public QuillonUI::Core::BaseUIObject {
 public:
  virtual void Activate() { Show(/*immediate=*/false); }
  virtual void Deactivate() { Hide(/*immediate=*/false); }
};

/// The look of a tab, and the way the player chooses it.
class NavItemDriver : public Engine::Component {
 public:
  Engine::Event<> OnActivate;

  virtual void SetActive(bool isActive) = 0;
};

/// A tab that is a button. Its image is drawn only while the tab is not the active one.
class ButtonNavItemDriver : public NavItemDriver {
 public:
  Engine::Handle<Engine::Button> button;
  Engine::Handle<Engine::Image> buttonImage;
  /// May be absent.
  Engine::Handle<Engine::Text> buttonText;
  std::shared_ptr<Engine::Sprite> activeImage;
  std::shared_ptr<Engine::Sprite> inactiveImage;
  Engine::Color selectedTextColor;
  Engine::Color unselectedTextColor;

  void SetActive(bool isActive) override;

 private:
  void OnCreated() override;
};

/// One tab. Its events carry its index.
class NavItem : public Engine::Component {
 public:
  NavItem(UI::PageView& pageView, NavItemDriver& navItemDriver)
      : _pageView(&pageView), _navItemDriver(&navItemDriver) {}

  Engine::Event<int> OnActivate;
  Engine::Event<int> OnDeactivate;
  Engine::Event<int> OnUserActivate;

  UI::PageView& PageView() const { return *_pageView; }
  int Index() const { return _index; }

  void Init(int index);
  void SetActive(bool isActive);
  void ActivateHandler() const { OnUserActivate(_index); }

 private:
  Engine::Handle<UI::PageView> _pageView;
  Engine::Handle<NavItemDriver> _navItemDriver;
  int _index = 0;
};

/// The bar of tabs: those of its children that are active. It hides unless there are two.
class NavigationView : public QuillonUI::Core::BaseUIObject {
 public:
  Engine::Event<NavItem&> OnActivate;
  Engine::Event<NavItem&> OnDeactivate;

  const std::vector<Engine::Handle<NavItem>>& NavItems() const { return _navItems; }
  NavItem& ActiveNavItem() const { return *_navItems.at(static_cast<std::size_t>(_activeIndex)); }
  int ActiveIndex() const { return _activeIndex; }

  /// May run again when the tabs have changed; it starts over at the first.
  void Init();
  void Switch(int index);
  /// As `Switch`, and gives all the other tabs the inactive look.
  void Reset(int index);

 private:
  std::vector<Engine::Handle<NavItem>> _navItems;
  int _activeIndex = 0;
};

/// A panel that shows the page of its bar's active tab.
class TabMenu : public QuillonUI::Core::BaseUIObject {
 public:
  Engine::Handle<NavigationView> navigationView;

  Engine::Event<NavItem&> OnSwitch;

  void Init();
  using BaseUIObject::Show;
  /// Activates the active tab anew.
  void Show(Engine::Handler<> callback, bool immediate = false) override;
  void Reset() const { navigationView->Reset(navigationView->ActiveIndex()); }

  void TabActivateHandler(NavItem& item) const;
  void TabDeactivateHandler(NavItem& item) const { item.PageView().Deactivate(); }
};

}  // namespace Veldra::UI
