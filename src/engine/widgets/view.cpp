/*
 * Walks the tree of active objects afresh for a paint or a hit test, handing scope, placement and
 * clip down from parent to child. The purpose decides which subtrees are skipped. Entries end up
 * back to front, so painting reads them forwards and hit testing backwards. The visibility test
 * does without this walk and climbs the parents instead.
 */
#include "engine/widgets/view.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"
#include "engine/display/screen.h"
#include "engine/graphics/figure.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget.h"

namespace Engine::View {
namespace {

// Drawn scale and clip radius start afresh, as the parent's are already in the placement and clip
// index handed down and would otherwise apply twice.
Scope ScopeOf(const SceneObject& object, Scope inherited) {
  inherited.drawnScale = 1;
  inherited.clipRadius.reset();
  for (const auto& component : object.Components()) {
    if (const auto* widget = dynamic_cast<Widget*>(component.get())) widget->Affect(inherited);
  }
  return inherited;
}

/// The enabled widgets of the visible objects, back to front.
class Survey {
 public:
  enum class Purpose { Drawing, Touching };

  struct Entry {
    Widget* widget = nullptr;
    Placement placement;
    Scope scope;
    int clip = DrawList::NO_CLIP;
  };

  explicit Survey(Purpose purpose) : _purpose(purpose) {
    const SceneObject& world = Scenes::Instance().World();
    VisitChildren(world, {.placement = world.WorldPlacement()});
    // Stability keeps tree order among equals: orders 0, 1, 0 for A, B, C give A, C, B.
    std::ranges::stable_sort(_entries, {}, [](const Entry& entry) { return entry.scope.order; });
  }

  const std::vector<Entry>& Entries() const { return _entries; }
  const std::vector<DrawList::Clip>& Clips() const { return _clips; }

  // Climbs from a clip to those around it; the point must lie inside them all, and an outline
  // without a figure admits nothing.
  bool ClipAdmits(int index, Vec2 point) const {
    if (index == DrawList::NO_CLIP) return true;
    const DrawList::Clip& clip = _clips[static_cast<std::size_t>(index)];
    const auto figure = Figure::Of(clip.outline);
    return figure && figure->Encloses(point) && ClipAdmits(clip.outer, point);
  }

 private:
  void VisitChildren(const SceneObject& object, const Entry& own) {
    for (const auto& child : object.Children()) {
      if (child->Active()) Visit(*child, own);
    }
  }

  void Visit(const SceneObject& object, const Entry& parent) {
    Entry entry{.scope = ScopeOf(object, parent.scope), .clip = parent.clip};
    const Scope& scope = entry.scope;
    // A skipped object takes its whole subtree along. Full transparency stops only the drawing, so
    // such an object can still be touched.
    const bool matters = _purpose == Purpose::Drawing ? scope.tint.a > 0 : scope.takesInput;
    if (!scope.visible || !matters) return;

    entry.placement = object.PlacementIn(parent.placement);
    auto& [toScreen, rect] = entry.placement;
    if (_purpose == Purpose::Drawing && scope.drawnScale != 1) {
      const Vec2 scale{scope.drawnScale, scope.drawnScale};
      // Scaling by 0.5 about a centre at x = 100 adds 50, so 100 stays put and 120 lands on 110.
      // This precedes the clip and the children, so both shrink too.
      toScreen = toScreen * Affine::Of(rect.Center() * (1 - scope.drawnScale), 0, scale);
    }
    if (scope.clipRadius) {
      _clips.push_back({{toScreen, rect, *scope.clipRadius}, entry.clip});
      entry.clip = static_cast<int>(_clips.size()) - 1;
    }

    for (const auto& component : object.Components()) {
      entry.widget = dynamic_cast<Widget*>(component.get());
      if (entry.widget && entry.widget->Enabled()) _entries.push_back(entry);
    }
    VisitChildren(object, entry);
  }

  Purpose _purpose;
  std::vector<Entry> _entries;
  std::vector<DrawList::Clip> _clips;
};

}  // namespace

// With a null ancestor the climb ends past the root, where null equals null.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
  while (object && object != ancestor) object = object->Parent();
  return object == ancestor;
}

DrawList Paint() {
  const Survey survey(Survey::Purpose::Drawing);
  DrawList list{.size = Screen::Size(), .clips = survey.Clips()};
  list.items.reserve(survey.Entries().size());
  for (const auto& entry : survey.Entries()) {
    Painter painter(list, entry.placement, entry.scope.tint, entry.clip);
    Guarded(entry.widget->Object().Name(), [&] { entry.widget->Draw(painter); });
  }
  return list;
}

std::vector<SceneObject*> HitTest(Vec2 point, const SceneObject* within) {
  const Survey survey(Survey::Purpose::Touching);
  std::vector<SceneObject*> hits;
  for (const auto& entry : survey.Entries() | std::views::reverse) {
    SceneObject* object = &entry.widget->Object();
    // An object's widgets share one order and stay adjacent after the sort, so comparing with the
    // last hit is enough to list it once.
    if (entry.widget->IsTouchable() && entry.placement.Contains(point) &&
        survey.ClipAdmits(entry.clip, point) && IsWithin(object, within) &&
        (hits.empty() || hits.back() != object)) {
      hits.push_back(object);
    }
  }
  return hits;
}

// Judges each level from a fresh scope, so a single zero alpha hides the object while two groups
// at 0.5 do not.
bool IsShown(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    const Scope scope = ScopeOf(*above, {});
    if (!scope.visible || scope.tint.a <= 0) return false;
  }
  return object.ActiveInScene();
}

}  // namespace Engine::View
