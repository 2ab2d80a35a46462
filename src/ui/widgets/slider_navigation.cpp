/*
 * Rebuilds a row of dots, one for each page, and passes the on or off state to the dot asked for.
 * SetNavigation has to come first, since before it there are no dots to switch.
 */
#include "ui/widgets/slider_navigation.h"

#include <iterator>

#include "engine/widgets/image.h"

namespace QuillonUI::Elements {

void StandardNavigationPoint::SetActive(bool active) {
  _active = active;
  Object().Require<Engine::Image>().SetSprite(active ? activeSprite : sprite);
}

void SliderNavigation::SetNavigation(int pagesCount) {
  _navPoints.clear();
  for (const auto& child : viewport->Children()) child->Destroy();
  // The height is the side of each square: 20 high with 5 pages gives 100.
  viewport->SetWidth(viewport->Size().y * static_cast<float>(pagesCount));
  for (int page = 0; page < pagesCount; ++page) {
    auto& dot = viewport->Instantiate("NavigationPoint", navigationPointPrefab);
    _navPoints.emplace_back(&dot.Require<NavigationPoint>());
  }
}

void SliderNavigation::SetActive(int index, bool active) {
  if (index < 0 || index >= std::ssize(_navPoints)) return;
  _navPoints[static_cast<std::size_t>(index)]->SetActive(active);
}

}  // namespace QuillonUI::Elements
