/*
 * Fills the page that lists the level packs: a title above a scrolling column of three categories,
 * each with a header and a builder for its items. The categories are registered with `StartMenu`,
 * and items are built later by calling `BuildPackItem` on an object. An item carries all its looks
 * from the start, with the state signs and counter switched off, and `LevelsPackItem` holds
 * pointers to them. Heights are mostly left at 0 and grow with the content.
 */
#include <string>
#include <utility>

#include "engine/animation/tracks.h"
#include "engine/particles/particle_effect.h"
#include "engine/widgets/layout.h"
#include "game/menus/start_menu.h"
#include "game/scenes/screens.h"
#include "game/widgets/button_behaviours.h"
#include "game/widgets/scroll_rect_ex.h"

namespace Veldra::Scenes {
namespace {

namespace Tracks = Engine::Tracks;
using UI::LevelsPackItem;

constexpr float ITEM_HEIGHT = 220;
// Shared by the background and the veil, so that the dimming has the same corners as the picture
// under it.
constexpr float ITEM_RADIUS = 36;
constexpr float NOTE_TEXT = 26;

/// A round sign at the right of an item, which is one of its three looks.
BaseUIObject& AddStateSign(SceneObject& item, std::string name, const std::string& icon,
                           Color color) {
  // The centre lies 28 + 42 = 70 from the right edge. The padlock and the sparks, at 34 + 36,
  // share it, so a sign takes the padlock's exact place.
  auto& sign = item.AddChild(std::move(name)).Place(Anchor::RIGHT, {84, 84}, {-28, 0});
  Disc(sign, color);
  AddIcon(sign, icon, 42, Theme::INK);
  sign.SetActive(false);
  return sign.Add<BaseUIObject>();
}

/// Dims the item under a padlock, which rattles and bursts when the pack opens.
void AddLock(SceneObject& object, LevelsPackItem& item) {
  auto& veil = object.AddChild("Locked");
  veil.Add<Image>(Theme::SCRIM).SetRadius(ITEM_RADIUS);
  auto& padlock =
      AddIcon(veil, "lock", 72, Theme::PAPER).Object().Place(Anchor::RIGHT, {72, 72}, {-34, 0});
  item.lockedView = &veil.Add<BaseUIObject>();

  // A child of the item, not of the veil: the burst plays when the veil has faded to 0 and would
  // be invisible inside it.
  auto& sparks = object.AddChild("Sparks")
                     .Place(Anchor::RIGHT, {72, 72}, {-34, 0})
                     .Add<Engine::ParticleEffect>(
                         Engine::ParticleSettings::Burst({Theme::SUN, Theme::PAPER}, 130));
  // The padlock rattles from 0.3 to 0.84, then grows to 1.7 while the veil fades out until 1.1. At
  // the end the sparks start and the item is told, so anything that waits for
  // `UnlockAnimationCompleted` depends on this clip finishing.
  item.unlockAnimation = &object.Add<Engine::AnimationController>().AddTrigger(
      LevelsPackItem::UNLOCK,
      {.tracks = {Tracks::Rotation(padlock,
                                   {{0.3F, 0}, {0.42F, 16}, {0.56F, -16}, {0.7F, 16}, {0.84F, 0}}),
                  Tracks::Scale(padlock, {{0.84F, 1}, {1.1F, 1.7F}}),
                  Tracks::Alpha(veil, {{0.84F, 1}, {1.1F, 0}})},
       .onEnd = {&item, [&item, &sparks] {
                   sparks.Play();
                   item.UnlockAnimationCompleted();
                 }}});
}

void BuildPackItem(SceneObject& object) {
  object.Dock(Anchor::TOP, ITEM_HEIGHT);
  auto& item = object.Add<LevelsPackItem>();
  item.playButton = &object.Add<Button>();
  // The object's name becomes part of the button's name and is read once, here, so it must be set
  // before this builder runs.
  object.Add<QuillonUI::Elements::ColorButton::ButtonBehaviour>("pack_" + object.Name());
  item.backImage = &object.AddChild("Background")
                        .Add<Image>()
                        .SetFit(Engine::ImageFit::Cover)
                        .SetRadius(ITEM_RADIUS);
  item.iconImage = &object.AddChild("Icon").Place(Anchor::LEFT, {164, 164}, {28, 0}).Add<Image>();

  // Counter and name start at 216, which is 24 past the icon's edge at 28 + 164 = 192. The counter
  // reaches 44 + 50 = 94 from the bottom, just below the name, which ends at 100. The name's right
  // inset of 124 clears the state sign, which takes 28 + 84 = 112.
  auto& counter = object.AddChild("Counter").Place(Anchor::BOTTOM_LEFT, {112, 50}, {216, 44});
  item.counterImage = &Disc(counter, Theme::PAPER);
  item.counterText = &counter.AddChild("Played").Add<Text>("", Theme::BODY_TEXT, Theme::INK);
  counter.SetActive(false);

  item.notCompletedView = &AddStateSign(object, "Playable", "play", Theme::MINT);
  item.completedView = &AddStateSign(object, "Completed", "check", Theme::SUN);
  AddLock(object, item);
  // Above the lock's veil, so that it can always be read.
  item.nameText = &object.AddChild("Name")
                       .Fill({216, 36, 124, 100})
                       .Add<Text>("", 40, Theme::PAPER)
                       .SetAlignment(Anchor::LEFT)
                       .DisableWrapping();

  auto& marker = object.AddChild("New").Place(Anchor::TOP_RIGHT, {140, 44}, {-24, 12});
  item.newBonusMarker = &Disc(marker, Theme::CORAL);
  Label(marker.AddChild("Text").Fill(Insets::Sides(12)), "packs.new", Theme::SMALL_TEXT,
        Theme::INK);
}

void AddHeaderLine(SceneObject& header, std::string term, float size, Color color) {
  // The height of 0 is a start value; `HugContent` below fits the line to its text. `Label` must
  // have added the `Text` that `Require` fetches.
  auto& line = header.AddChild("Line").Dock(Anchor::TOP, 0);
  Label(line, std::move(term), size, color);
  line.Require<Text>().SetAlignment(Anchor::LEFT).HugContent();
}

/// The note, if there is one, comes and goes with the list's title.
template <class Category>
Category& AddCategory(SceneObject& lists, StartMenu& menu, const std::string& term,
                      const std::string& noteTerm = {}) {
  auto& list = lists.AddChild(term).Dock(Anchor::TOP, 0);
  list.Add<Engine::Column>(Theme::MARGIN).HugContent();
  auto& header = list.AddChild("Header").Dock(Anchor::TOP, 0);
  header.Add<Engine::Column>(4).SetPadding({.top = 32, .right = 100}).HugContent();
  AddHeaderLine(header, term, Theme::BUTTON_TEXT, Theme::SUN);
  if (!noteTerm.empty()) AddHeaderLine(header, noteTerm, NOTE_TEXT, Theme::MOONLIGHT);

  auto& category = list.Add<Category>();
  category.levelsPackItem = BuildPackItem;
  // Title and note sit in one header, so the category handles them as a single group.
  category.categoryNameGroup = &header;
  // Categories are kept in the order of the calls, which is also their order on the page.
  menu.levelsPackCategories.emplace_back(&category);
  return category;
}

UI::ModalWindow& AddNotice(SceneObject& screen, const std::string& name, std::string titleTerm,
                           std::string textTerm) {
  auto& window = screen.AddChild(name).Add<UI::ModalWindow>();
  auto& card = MakePopup(window, std::move(titleTerm));
  AddParagraph(card, std::move(textTerm));
  // The notice has nothing to decide, so its one button takes the back key too and no discard
  // button is set.
  window.acceptButton = &AddPill(card, name + "_ok", "ok", Theme::GO, BackKeyIn(window));
  return window;
}

}  // namespace

void FillPacksPage(SceneObject& page, StartMenu& menu, Form form) {
  Label(page.AddChild("Title").Dock(Anchor::TOP, Theme::TOUCH_SIZE,
                                    Insets::Sides(120, Theme::MARGIN)),
        "packs.title", Theme::TITLE_TEXT, Theme::PAPER);

  auto& window = page.AddChild("Scroll").Fill({.top = 124});
  auto& lists = window.AddChild("Lists").Dock(Anchor::TOP, 0);
  const float side = form == Form::Phone ? 32 : 120;
  lists.Add<Engine::Column>().SetPadding({.left = side, .right = side, .bottom = 40}).HugContent();
  window.Add<ScrollRectEx>(lists);

  // Only the open and finished categories are kept by reference, since each needs a notice of its
  // own; the middle one is complete as it is.
  auto& open = AddCategory<UI::ProcessLevelsPackCategory>(lists, menu, "packs.open");
  AddCategory<UI::TomorrowLevelsPackCategory>(lists, menu, "packs.next", "packs.how");
  auto& finished = AddCategory<UI::FinishedLevelsPackCategory>(lists, menu, "packs.finished");

  // The notices hang under the menu's object, not the page, so they neither scroll with the lists
  // nor depend on the page's bounds.
  auto& screen = menu.Object();
  open.lockBonusPackWindow = &AddNotice(screen, "pack_locked", "packs.locked.title", "packs.how");
  finished.completeBonusPackWindow =
      &AddNotice(screen, "pack_finished", "packs.finished.title", "packs.finished.text");
  menu.processLevelsPackCategory = &open;
}

}  // namespace Veldra::Scenes
