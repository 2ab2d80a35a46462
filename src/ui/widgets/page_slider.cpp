/*
 * Moves a strip of equally wide pages behind a viewport, by finger or by call. SetPages lays out
 * the strip and notes the world x at which page 0 shows, and PageX derives the other targets from
 * it. Each frame OnUpdate starts, continues or ends a drag; its end goes through SetActivePage or
 * ScrollToPage, which place or animate the strip.
 */
#include "ui/widgets/page_slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/screen.h"
#include "engine/widgets/view.h"
#include "ui/helpers/ui_helper.h"
#include "ui/input/input_manager.h"

namespace QuillonUI::Elements {

using Engine::Vec2;
using Veldra::Core::Controllers::InputController::InputManager;

void PageSlider::SetPages(PageList pages) {
  _pages = std::move(pages);
  if (_pages.empty()) return;

  // Anchors are shares of the parent, so with a left anchor of 0 the strip is as many viewports
  // wide as there are pages. Of 4 pages, page 1 spans 0.25 to 0.5 of it.
  const auto count = static_cast<float>(_pages.size());
  content->SetAnchors(content->AnchorMin(), {count, 1});
  content->SetOffsets({}, {});
  DestroyReplacedPages();
  for (std::size_t index = 0; index < _pages.size(); ++index) {
    auto& page = *_pages[index];
    const auto left = static_cast<float>(index);
    page.SetParent(*content);
    page.SetSiblingIndex(index);
    page.SetAnchors({left / count, 0}, {(left + 1) / count, 1});
    page.SetOffsets({}, {});
  }

  // Read after the offsets are reset and before SetActivePage moves the strip, since PageX counts
  // from here.
  _initialX = content->WorldPosition().x;
  if (navigation) navigation->SetNavigation(static_cast<int>(_pages.size()));
  SetActivePage(defaultPageIndex, true);
}

Vec2 PageSlider::PageSize() const { return viewport->Size() * Object().WorldScale(); }

void PageSlider::SetActivePage(int index, bool immediate) {
  if (_pages.empty()) return;
  if (navigation) navigation->SetActive(_currentPage, false);
  _currentPage = NearestPage(index);
  ScrollToPage(_currentPage, immediate);
  OnActivePageChange(_currentPage);
  if (navigation) navigation->SetActive(_currentPage, true);
}

void PageSlider::ScrollToPage(int index, bool immediate) {
  if (_pages.empty()) return;
  const Vec2 destination{PageX(NearestPage(index)), Object().WorldPosition().y};
  if (immediate) {
    content->SetWorldPosition(destination);
  } else {
    AnimateTranslation(*content, destination);
  }
}

bool PageSlider::IsPointerOver(std::span<Engine::SceneObject* const> hits) const {
  return Helpers::UIHelper::HitsOnly(hits, Object());
}

void PageSlider::OnUpdate() {
  const auto& input = InputManager::Controller();
  if (input.IsTapDown() && !_pages.empty()) {
    // Decided once per press: a drag that began elsewhere does not move the strip when it crosses
    // the slider.
    _tapped = IsPointerOver(Engine::View::HitTest(input.TouchPosition(), raycaster.Get()));
    _initialSwipeX = content->WorldPosition().x;
  }
  if (!_tapped) return;

  // A touch that vanishes without a tap-up ends the drag too, so the strip does not stay between
  // two pages.
  const bool cancelled = !input.IsScreenTap() && !input.IsMultipleTouch();
  if (input.IsScreenTapUp() || cancelled) {
    Release();
  } else {
    Drag(input.HorizontalSwipe());
  }
}

void PageSlider::DestroyReplacedPages() {
  const auto& children = content->Children();
  // Only the places that the new pages will take are looked at: with 2 pages and 5 children,
  // children 2 to 4 stay.
  for (std::size_t index = 0; index < std::min(children.size(), _pages.size()); ++index) {
    if (std::ranges::count(_pages, children[index].get(), &PageList::value_type::Get) == 0) {
      children[index]->Destroy();
    }
  }
}

void PageSlider::Drag(float swipe) {
  // From screen heights to screen widths, and from those to widths of the slider.
  const float move = swipe / Engine::Screen::Aspect() * WorldWidth();
  const float x = content->WorldPosition().x;
  // Tested before the move, so one step can pass the end; the release then brings the strip back.
  const bool atEnd = move > 0 ? x >= PageX(0) : x <= PageX(static_cast<int>(_pages.size()) - 1);
  if (!atEnd) content->Translate({move, 0});
}

void PageSlider::Release() {
  _tapped = false;
  // Positive when the strip went left, towards higher pages. With a deadzone of 0.2 and a width of
  // 1000, 150 snaps back and 250 turns the page.
  const float dragged = _initialSwipeX - content->WorldPosition().x;
  if (std::abs(dragged) > relativeSwipeDeadzone * WorldWidth()) {
    SetActivePage(_currentPage + (dragged > 0 ? 1 : -1), false);
  } else {
    ScrollToPage(_currentPage, false);
  }
}

int PageSlider::NearestPage(int index) const {
  // Needs at least one page, as std::clamp forbids an upper bound of -1 below 0; callers return
  // early when there are none.
  return std::clamp(index, 0, static_cast<int>(_pages.size()) - 1);
}

float PageSlider::PageX(int index) const {
  // From a start of 100 and pages 300 wide, page 2 shows at 100 - 600 = -500.
  return _initialX - PageSize().x * static_cast<float>(index);
}

float PageSlider::WorldWidth() const { return Object().Size().x * Object().WorldScale().x; }

}  // namespace QuillonUI::Elements
