/*
 * Builds the common pieces of the screens out of engine widgets and the theme's sizes and colours.
 * Most functions add a child, dress it and return the component that the caller binds to its own
 * logic. Larger pieces rest on smaller ones: AddPill on AddBlankPill, and that on AddRaised.
 * Screens and popups start as a hidden layer with a canvas, and then get their content and
 * transitions. A card lays out its children in a column, so the order of the calls is the order
 * down the card.
 */
#include "game/scenes/kit.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/tracks.h"
#include "engine/core/app_info.h"
#include "engine/graphics/resources.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "game/menus/settings.h"
#include "game/popups/popups.h"
#include "game/widgets/ad_resizer.h"
#include "game/widgets/blur.h"
#include "game/widgets/button_behaviours.h"
#include "ui/panels/transitions.h"
#include "ui/widgets/switch.h"

namespace Veldra::Scenes {
namespace {

namespace Tracks = Engine::Tracks;

/// Adds a button whose face stands on its edge, and gives the face.
SceneObject& AddRaised(SceneObject& object, Theme::ButtonStyle style) {
  // A style with a transparent edge is flat: the edge takes no room and the face fills the whole
  // object.
  const float edge = style.edge.a > 0 ? Theme::BUTTON_EDGE : 0;
  object.Add<Button>();
  if (edge > 0) Disc(object.AddChild("Edge").Fill({.top = edge}), style.edge);
  // The edge is inset at the top and the face at the bottom by the same amount, so a strip of the
  // edge shows below the face.
  auto& face = object.AddChild("Face").Fill({.bottom = edge});
  Disc(face, style.face);
  return face;
}

/// The whole row is the switch's tap area.
Engine::Toggle& AddSwitch(SceneObject& parent, std::string name, std::string term) {
  auto& row = parent.AddChild(std::move(name)).Dock(Anchor::TOP, Theme::TOUCH_SIZE);
  // The 130 kept free on the right holds the track of 112 and a gap of 18.
  auto& label = row.AddChild("Label").Fill({.right = 130});
  Label(label, std::move(term), Theme::BUTTON_TEXT, Theme::INK);
  label.Require<Text>().SetAlignment(Anchor::LEFT);

  auto& track = Disc(row.AddChild("Track").Place(Anchor::RIGHT, {112, 64}), Theme::SWITCH_OFF);
  auto& knob = track.Object().AddChild("Knob").Place(Anchor::LEFT, {52, 52}, {6, 0});
  Disc(knob, Engine::WHITE);
  // `from` and `to` are 0 for off and 1 for on. They scale the knob's travel and also blend the
  // track's colour, so the two stay in step.
  const auto slide = [&](float from, float to) {
    // The track of 112 less the knob of 52 and a margin of 6 at each end. It must change with any
    // of these.
    constexpr float TRAVEL = 48;
    return Engine::AnimationClip{
        {Tracks::Move(knob, Engine::Axis::Horizontal,
                      {{0, from * TRAVEL}, {Theme::SWITCH_TIME, to * TRAVEL}}),
         Tracks::Tint(track, Theme::SWITCH_OFF, Theme::MINT,
                      {{0, from}, {Theme::SWITCH_TIME, to}})}};
  };
  auto& toggle = row.Add<Engine::Toggle>();
  auto& animator = row.Add<Engine::AnimationController>();
  // The first clip plays when the switch turns on, and the second, the same slide reversed, when
  // it turns off.
  animator.AddBool(row.Add<QuillonUI::Elements::Switch>().isActive, slide(0, 1), slide(1, 0));
  return toggle;
}

// `term` also names the object, so clicks are reported under the term, such as "privacy_policy".
Button& AddLink(SceneObject& row, const std::string& term) {
  auto& link = row.AddChild(term);
  auto& button = link.Add<Button>();
  Sounding(link);
  // Marked as a link, so that it is underlined.
  link.Add<Text>("", Theme::SMALL_TEXT, Theme::FAINT_INK).DisableWrapping();
  link.Add<LocalizedText>(term, Engine::TermModifier{}, R"(<link="">)", "</link>");
  return button;
}

/// A panel with a canvas stays active while it is hidden, so the scene can find and bind it.
void MakeHiddenLayer(BaseUIObject& panel) {
  panel.Object().Add<Engine::Canvas>();
  panel.hiddenByDefault = true;
}

}  // namespace

Image& Backdrop(SceneObject& object) {
  return object.Add<Image>().SetGradient(Theme::DUSK, Theme::NIGHT);
}

LocalizedText& Label(SceneObject& object, std::string term, float size, Color color) {
  // The text starts empty, and the localized component supplies the words for `term`.
  object.Add<Text>("", size, color);
  return object.Add<LocalizedText>(std::move(term));
}

Image& Disc(SceneObject& object, Color color) {
  return object.Add<Image>(color).SetRadius(Image::ROUND);
}

void AddLogo(SceneObject& parent, float top) {
  parent.AddChild("Logo")
      .Dock(Anchor::TOP, 160, {.top = top})
      .Add<Text>(Engine::AppInfo::Current().productName, Theme::LOGO_TEXT, Theme::PAPER);
}

Image& AddIcon(SceneObject& parent, const std::string& icon, float size, Color color) {
  return parent.AddChild("Icon")
      .Place(Anchor::CENTER, {size, size})
      .Add<Image>(Engine::LoadSprite("ui/icons/" + icon), color)
      .SetFit(Engine::ImageFit::Contain);
}

void Sounding(SceneObject& button) {
  button.Add<QuillonUI::Elements::ColorButton::ButtonBehaviour>(button.Name());
}

Behaviour BackKeyIn(BaseUIObject& menu) {
  // The returned function keeps a reference to `menu`, so the panel must outlive it. AddPill and
  // AddRound call it at once.
  return [&menu](SceneObject& button) { button.Add<BackButtonBehaviour>(menu, button.Name()); };
}

Button& AddBlankPill(SceneObject& parent, std::string name, Theme::ButtonStyle style,
                     float textSize) {
  auto& object = parent.AddChild(std::move(name)).Dock(Anchor::TOP, Theme::BUTTON_HEIGHT);
  AddRaised(object, style)
      .AddChild("Caption")
      .Fill(Insets::Sides(32))
      .Add<Text>("", textSize, style.ink)
      .DisableWrapping();
  // The face is only a child. The button component sits on the outer object, so the edge belongs
  // to the tap area too.
  return object.Require<Button>();
}

// For pills from AddBlankPill only; a round button has an icon and no caption to find.
Text& CaptionOf(const Button& pill) { return pill.Object().Find("Caption")->Require<Text>(); }

Button& AddPill(SceneObject& parent, std::string name, std::string term, Theme::ButtonStyle style,
                const Behaviour& behaviour) {
  auto& button = AddBlankPill(parent, std::move(name), style);
  CaptionOf(button).Object().Add<LocalizedText>(std::move(term));
  behaviour(button.Object());
  return button;
}

Button& AddRound(SceneObject& parent, std::string name, const std::string& icon, float size,
                 Theme::ButtonStyle style, const Behaviour& behaviour) {
  constexpr float ICON_SHARE = 0.54F;
  // The edge is added to the height, and AddRaised takes it off the face again, so the face stays
  // a square of `size` and its disc stays round. The test must match the one in AddRaised.
  const float height = size + (style.edge.a > 0 ? Theme::BUTTON_EDGE : 0);
  auto& object = parent.AddChild(std::move(name)).Place(Anchor::CENTER, {size, height});
  // A button of size 100 gets an icon of 54.
  AddIcon(AddRaised(object, style), icon, size * ICON_SHARE, style.ink);
  behaviour(object);
  return object.Require<Button>();
}

SceneObject& MakeScreen(BaseUIObject& panel) {
  MakeHiddenLayer(panel);
  auto& room = panel.Object().AddChild("Room");
  room.Add<UI::AdResizer>().adBackgroundColor = Theme::MIDNIGHT;
  // Content is a child of the resized room, so what callers add to it stays clear of the banner.
  auto& content = room.AddChild("Content");
  AddPopupTransitions(panel, content, Theme::SCREEN_TIME);
  return content;
}

SceneObject& AddCard(SceneObject& parent) {
  // The height of 0 is only a start: HugContent below lets the card grow with its children.
  auto& card = parent.AddChild("Card").Place(Anchor::CENTER, {Theme::CARD_WIDTH, 0});
  card.Add<Image>(Theme::PAPER).SetRadius(Theme::CARD_RADIUS);
  card.Add<Engine::Column>(16).SetPadding(Insets::All(Theme::CARD_PADDING)).HugContent();
  return card;
}

SceneObject& MakePopup(BaseUIObject& panel, std::string titleTerm, Veil veil) {
  MakeHiddenLayer(panel);
  auto& object = panel.Object();
  // Blur, scrim and card are added from back to front, so the blur has to be made before the other
  // two.
  if (veil == Veil::Blurs) {
    auto& blur = object.Add<UI::UiBlur>();
    blur.baseUiObject = &panel;
    blur.blurImage = &object.AddChild("Blur").Add<Image>();
  }
  // Without CatchTouches, taps beside the card could reach the screen behind.
  object.AddChild("Scrim").Add<Image>(Theme::SCRIM).CatchTouches();

  auto& card = AddCard(object);
  AddTitle(card, std::move(titleTerm));
  AddPopupTransitions(panel, card, Theme::POPUP_TIME);
  return card;
}

void AddTitle(SceneObject& card, std::string term) {
  Label(card.AddChild("Title").Dock(Anchor::TOP, 84), std::move(term), Theme::TITLE_TEXT,
        Theme::INK);
}

void AddParagraph(SceneObject& card, std::string term) {
  // The height is left at 0 here because it depends on how the translated text wraps; HugContent
  // sets it.
  auto& paragraph = card.AddChild("Paragraph").Dock(Anchor::TOP, 0);
  Label(paragraph, std::move(term), Theme::BODY_TEXT, Theme::FAINT_INK);
  paragraph.Require<Text>().HugContent();
  // An additional child that sets the text a little further apart from what follows.
  card.AddChild("Gap").Dock(Anchor::TOP, 4);
}

UI::Settings& AddOptions(SceneObject& card) {
  auto& rows = card.AddChild("Options").Dock(Anchor::TOP, 0);
  // The switches have a column of their own, so the card's column treats them as one child.
  rows.Add<Engine::Column>().SetPadding({.bottom = 12}).HugContent();
  auto& settings = rows.Add<UI::Settings>();
  // Items in a braced list are evaluated from left to right, so the rows appear as sound, music,
  // vibration. Building them in a function call's arguments would not fix that order.
  settings.options = {{&AddSwitch(rows, "option_sound", "settings.sound"), "Sound"},
                      {&AddSwitch(rows, "option_music", "settings.music"), "Music"},
                      {&AddSwitch(rows, "option_vibration", "settings.vibration"), "Vibration"}};
  return settings;
}

std::pair<Button&, Button&> AddPolicyLinks(SceneObject& card) {
  auto& row = card.AddChild("Links").Dock(Anchor::TOP, Theme::TOUCH_SIZE);
  row.Add<Engine::Row>(8);
  // The braces guarantee that the privacy link is added first and so comes first in the row.
  return {AddLink(row, "privacy_policy"), AddLink(row, "terms_of_use")};
}

void AddPolicyLinks(SceneObject& card, UI::MainPopup& popup) {
  // The pair holds references, so the addresses taken below are those of the real buttons and not
  // of this local pair.
  const auto [privacyPolicy, termsOfUse] = AddPolicyLinks(card);
  popup.privacyPolicyButton = &privacyPolicy;
  popup.termsOfUseButton = &termsOfUse;
  // The row has room enough below its words.
  constexpr float PADDING = Theme::CARD_PADDING;
  // This replaces the even padding from AddCard as a whole, so the unchanged sides have to be
  // given again.
  card.Require<Engine::Column>().SetPadding({PADDING, PADDING, PADDING, 12});
}

}  // namespace Veldra::Scenes
