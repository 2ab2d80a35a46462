/*
 * Turns a click on a tab into a change of page. The click travels from the driver through
 * `NavItem::ActivateHandler` to `NavigationView::Switch`, whose events make `TabMenu` hide the old
 * page and show the new one. `Init` has to run before any switch, since it collects and numbers
 * the tabs.
 */
#include "game/menus/tab_menu.h"

#include <utility>

namespace Veldra::UI {

void ButtonNavItemDriver::SetActive(bool isActive) {
  buttonImage->SetSprite(isActive ? activeImage : inactiveImage);
  buttonImage->SetEnabled(!isActive);
  if (buttonText) buttonText->SetColor(isActive ? selectedTextColor : unselectedTextColor);
}

void ButtonNavItemDriver::OnCreated() {
  button->Clicked.Add(this, [this] { OnActivate(); });
}

void NavItem::Init(int index) {
  _index = index;
  // `Init` can run again; without the removal one click would be reported twice.
  _navItemDriver->OnActivate.RemoveAll(this);
  _navItemDriver->OnActivate.Add(this, &NavItem::ActivateHandler);
}

void NavItem::SetActive(bool isActive) {
  (isActive ? OnActivate : OnDeactivate)(_index);
  _navItemDriver->SetActive(isActive);
}

void NavigationView::Init() {
  for (const auto& item : std::exchange(_navItems, {})) {
    if (item) item->OnUserActivate.RemoveAll(this);
  }
  _activeIndex = 0;
  for (const auto& child : Object().Children()) {
    auto* item = child->Get<NavItem>();
    if (!item || !child->Active()) continue;
    // The list's size before the insertion is the index, so hidden children leave no gap: with the
    // middle one of three hidden, the last gets 1.
    item->Init(static_cast<int>(_navItems.size()));
    item->OnUserActivate.Add(this, &NavigationView::Switch);
    _navItems.emplace_back(item);
  }
  SetVisible(_navItems.size() >= 2, /*immediate=*/true);
}

void NavigationView::Switch(int index) {
  auto& chosen = *_navItems.at(static_cast<std::size_t>(index));
  // Choosing the active tab again deactivates nothing, but still activates it anew. The old tab
  // must be handled before `_activeIndex` changes, because `ActiveNavItem` depends on it.
  if (index != _activeIndex) {
    ActiveNavItem().SetActive(false);
    OnDeactivate(ActiveNavItem());
  }
  _activeIndex = index;
  chosen.SetActive(true);
  OnActivate(chosen);
}

void NavigationView::Reset(int index) {
  for (const auto& item : _navItems) {
    // Raises the items' own `OnDeactivate` but not the bar's, so `TabMenu` is not told to hide
    // their pages.
    if (item->Index() != index) item->SetActive(false);
  }
  Switch(index);
}

void TabMenu::Init() {
  navigationView->Init();
  navigationView->OnActivate.RemoveAll(this);
  navigationView->OnDeactivate.RemoveAll(this);
  navigationView->OnActivate.Add(this, &TabMenu::TabActivateHandler);
  navigationView->OnDeactivate.Add(this, &TabMenu::TabDeactivateHandler);
}

void TabMenu::Show(Engine::Handler<> callback, bool immediate) {
  BaseUIObject::Show(std::move(callback), immediate);
  Reset();
}

void TabMenu::TabActivateHandler(NavItem& item) const {
  item.PageView().Activate();
  OnSwitch(item);
}

}  // namespace Veldra::UI
