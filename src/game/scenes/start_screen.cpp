/*
 * Builds the start screen as a tree of scene objects and wires the parts together.
 * `AddStartScreen` makes two pages that share the space above a footer with two tabs, and gives
 * the `StartMenu` component pointers to the widgets it works with. The pages come before the
 * footer because each tab is bound to its page when it is made. The settings popup hangs under the
 * screen itself, beside the pages rather than in one of them.
 */
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/tracks.h"
#include "engine/graphics/resources.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "game/menus/settings.h"
#include "game/menus/start_menu.h"
#include "game/scenes/screens.h"
#include "game/widgets/hud.h"
#include "game/widgets/placement.h"

namespace Veldra::Scenes {
namespace {

namespace Tracks = Engine::Tracks;
using Engine::Vec2;
using Theme::MARGIN;

// Used both as the footer's height and as the bottom inset of each page, so that the pages end
// where the footer begins.
constexpr float FOOTER_HEIGHT = 124;
// The covers are named once, so that what `PreloadStartScreen` asks for is what the pile shows
// later.
constexpr std::string_view BACK_COVER = "ui/cover_harbour";
constexpr std::string_view FRONT_COVER = "ui/cover_garden";

// Adds one photo in layers from back to front: shadow, paper, picture. The paper shows as a frame
// of 12 on each side, so a photo of 444 by 304 leaves 420 by 280 for the picture.
SceneObject& AddSnapshot(SceneObject& pile, std::string_view picture, Vec2 position) {
  constexpr float BORDER = 12;
  auto& photo = pile.AddChild("Snapshot").Place(Anchor::CENTER, {444, 304}, position);
  photo.AddChild("Shadow")
      .Fill({-2, 8, -2, -12})
      .Add<Image>(Theme::MIDNIGHT.WithAlpha(0.35F))
      .SetRadius(34);
  photo.AddChild("Paper").Add<Image>(Theme::PAPER).SetRadius(30);
  // The sprite is set once it has loaded, so building the screen does not wait for the decoding.
  photo.AddChild("Picture")
      .Fill(Insets::All(BORDER))
      .Add<Image>()
      .SetSpriteWhenLoaded(std::string(picture))
      .SetRadius(20);
  return photo;
}

/// Two snapshots that fan out, and a find on one of them, each time the page shows. Then they keep
/// still, so that an idle menu is not drawn again.
void AddPile(SceneObject& room, UI::PageView& page) {
  // Everything in the pile is placed in this fixed box, which is then scaled as a whole. The box
  // has to hold the tilted photos: at its resting 6 degrees the back one reaches about 76 + 237 =
  // 313 left of the centre, and half the width is 315.
  auto& pile = room.AddChild("Pile").Place(Anchor::CENTER, {630, 460});
  pile.Add<UI::ScaleToFit>();
  auto& back = AddSnapshot(pile, BACK_COVER, {-76, 52});
  auto& front = AddSnapshot(pile, FRONT_COVER, {74, -52});
  // A child of the front photo, so it tilts along with it.
  auto& find = front.AddChild("Find").Place(Anchor::CENTER, {84, 84}, {-21, 80});
  Disc(find, Engine::WHITE).SetBorder(10);
  Disc(find.AddChild("Ring").Fill(Insets::All(2)), Theme::MINT).SetBorder(6);

  // Each key is a time and a value. The photos swing a little too far, the back one to 7.5 degrees
  // before it settles at 6, and the find starts to grow at 0.3 seconds, while they are still
  // turning. The last key, at 0.6, ends the motion.
  auto& animator = pile.Add<Engine::AnimationController>().AddTrigger(
      "Appear", {{Tracks::Rotation(back, {{0, 0}, {0.35F, 7.5F}, {0.55F, 6}}),
                  Tracks::Rotation(front, {{0, 0}, {0.35F, -6.5F}, {0.55F, -5}}),
                  Tracks::Scale(find, {{0.3F, 0}, {0.5F, 1.2F}, {0.6F, 1}})}});
  page.OnBeforeShow.Add(&animator, [&animator] { animator.SetTrigger("Appear"); });
}

// Puts two groups into one area, the logo with its pile and the bonus pack, and gives the
// `LogoSwitch` pointers to both. The page must already have its `PageView`, which the pile needs
// for its trigger; `AddPage` sees to that.
UI::LogoSwitch& AddLogoArea(SceneObject& page) {
  auto& area = page.AddChild("LogoArea").Fill({.bottom = 300});
  auto& logo = area.Add<UI::LogoSwitch>();

  auto& group = area.AddChild("LogoGroup");
  AddLogo(group, 130);
  Label(group.AddChild("Tagline").Dock(Anchor::TOP, 50, {.top = 286}), "tagline",
        Theme::BUTTON_TEXT, Theme::SUN);
  AddPile(group.AddChild("Room").Fill({40, 370, 40, 10}), page.Require<UI::PageView>());
  logo.logoGroup = &group;

  auto& bonus = area.AddChild("BonusPack");
  logo.bonusPackGroup = &bonus;
  logo.bonusPackImage = &bonus.Add<Image>();
  // Picture and button sit on the same object, so the pack's picture is itself what the player
  // taps.
  logo.bonusButton = &bonus.Add<Button>();
  Sounding(bonus);
  return logo;
}

// Fills in the menu's `logoSwitch`, `nextLevelButton` and `levelName`. Only the width of the play
// button depends on the form.
void FillPlayPage(SceneObject& page, StartMenu& menu, Form form) {
  menu.logoSwitch = &AddLogoArea(page);

  auto& play = AddBlankPill(page, "play", Theme::GO, Theme::TITLE_TEXT);
  play.Object().Place(Anchor::BOTTOM, {form == Form::Phone ? 460.0F : 540.0F, 132}, {0, 120});
  Sounding(play.Object());
  menu.nextLevelButton = &play;
  // The pill is made blank and its caption gets the localized text here, so that the menu can
  // reach the wording as well as the button.
  menu.levelName = &CaptionOf(play).Object().Add<LocalizedText>("level");

  auto& version = page.AddChild("Version").Dock(Anchor::BOTTOM, 40, {.bottom = 16});
  version.Add<Text>("v{0} · {1}", Theme::SMALL_TEXT, Theme::MOONLIGHT);
  version.Add<UI::VersionInfo>();
}

// The pages lie on top of each other, so each starts hidden and has to be shown through its tab.
UI::PageView& AddPage(SceneObject& content, std::string name) {
  auto& page = content.AddChild(std::move(name)).Fill({.bottom = FOOTER_HEIGHT});
  page.Add<Engine::Canvas>();
  auto& view = page.Add<UI::PageView>();
  view.hiddenByDefault = true;
  return view;
}

/// The active tab shows its pill; on the others that is covered up.
UI::NavItem& AddTab(SceneObject& footer, std::string name, std::string term, UI::PageView& page,
                    const Behaviour& behaviour) {
  // The order of the children matters: the cover has to come after the pill to hide it, and the
  // caption after the cover to stay readable.
  auto& tab = footer.AddChild(std::move(name));
  auto& driver = tab.Add<UI::ButtonNavItemDriver>();
  driver.button = &tab.Add<Button>();
  behaviour(tab);
  Disc(tab.AddChild("Pill"), Theme::DUSK);
  // The cover has the footer's own colour and reaches 2 beyond the tab on each side, so that no
  // rim of the pill shows around it.
  driver.buttonImage = &tab.AddChild("Cover").Fill(Insets::All(-2)).Add<Image>(Theme::MIDNIGHT);
  driver.button->DisableFeedback();

  auto& caption = tab.AddChild("Caption");
  Label(caption, std::move(term), Theme::BUTTON_TEXT, Theme::PAPER);
  driver.buttonText = &caption.Require<Text>();
  driver.selectedTextColor = Theme::PAPER;
  driver.unselectedTextColor = Theme::MOONLIGHT;
  return tab.Add<UI::NavItem>(page, driver);
}

// The panel is made first, because both the popup's card and the back key of the done button refer
// to it. The done button goes to the popup, but the rate button to the options.
UI::StartMenuPopup& AddSettingsPopup(SceneObject& screen) {
  auto& panel = screen.AddChild("Settings").Add<BaseUIObject>();
  auto& popup = panel.Object().Add<UI::StartMenuPopup>();
  auto& card = MakePopup(panel, "settings.title");
  auto& options = AddOptions(card);
  popup.doneButton = &AddPill(card, "settings_done", "settings.done", Theme::GO, BackKeyIn(panel));
  options.rateUsButton = &AddPill(card, "settings_rate", "settings.rate", Theme::QUIET);
  AddPolicyLinks(card, popup);
  return popup;
}

}  // namespace

void PreloadStartScreen() {
  Engine::PreloadSprite(BACK_COVER);
  Engine::PreloadSprite(FRONT_COVER);
}

void AddStartScreen(SceneObject& canvas, Form form) {
  auto& screen = canvas.AddChild("StartMenu");
  auto& tabs = screen.Add<UI::TabMenu>();
  auto& content = MakeScreen(tabs);
  auto& menu = screen.Add<StartMenu>();
  menu.SetImmediateFirstActivation(true);

  auto& playPage = AddPage(content, "PlayPage");
  auto& packsPage = AddPage(content, "PacksPage");
  FillPlayPage(playPage.Object(), menu, form);
  FillPacksPage(packsPage.Object(), menu, form);

  auto& footer = content.AddChild("Footer").Dock(Anchor::BOTTOM, FOOTER_HEIGHT);
  footer.Add<Image>(Theme::MIDNIGHT);
  // The padding of 18 above and below leaves the tabs 124 - 36 = 88, which is just
  // `Theme::TOUCH_SIZE`. A taller padding would need a taller footer.
  footer.Add<Engine::Row>(MARGIN).SetPadding(Insets::Sides(form == Form::Phone ? MARGIN : 140, 18));
  tabs.navigationView = &footer.Add<UI::NavigationView>();
  // The play tab listens for the back key in the packs page, so going back from the packs leads to
  // the play page.
  AddTab(footer, "tab_play", "tab.play", playPage, BackKeyIn(packsPage));
  menu.bonusNavItem = &AddTab(footer, "tab_packs", "tab.packs", packsPage, Sounding);

  // Added after both pages, so that it lies over whichever of them shows.
  menu.settingsButton = &AddRound(content, "settings", "gear", Theme::TOUCH_SIZE, Theme::CORNER);
  menu.settingsButton->Object().Place(Anchor::TOP_RIGHT, {Theme::TOUCH_SIZE, Theme::TOUCH_SIZE},
                                      {-MARGIN, -MARGIN});
  menu.settings = &AddSettingsPopup(screen);

  tabs.OnBeforeShow.Add(&menu, &StartMenu::CheckAvailableNewLevelsPack);
  tabs.OnBeforeShow.Add(&menu, &StartMenu::ShowFooter);
  // A pack that falls due while the player stays in the menu is handed out when the packs open.
  menu.bonusNavItem->OnActivate.Add(&menu, [&menu](int) { menu.CheckAvailableNewLevelsPack(); });
}

}  // namespace Veldra::Scenes
