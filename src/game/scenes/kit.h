#pragma once

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/scenes/theme.h"
#include "ui/panels/base_ui_object.h"
#include "ui/text/localized_text.h"

// The pieces that the screens are made of.

namespace Veldra::UI {
class MainPopup;
class Settings;
}  // namespace Veldra::UI

namespace Veldra::Scenes {

namespace Anchor = Engine::Anchor;
using Core::Localization::LocalizedText;
using Engine::Button;
using Engine::Color;
using Engine::Image;
using Engine::Insets;
using Engine::SceneObject;
using Engine::Text;
using QuillonUI::Core::BaseUIObject;

/// Which variant of a screen to build. Both stretch to fit any window.
enum class Form { Phone, Tablet };

// These furnish the object that they are given.

/// The night sky.
Image& Backdrop(SceneObject& object);
LocalizedText& Label(SceneObject& object, std::string term, float size, Color color);
/// A disc, or a pill if the object is not square.
Image& Disc(SceneObject& object, Color color);

// These add a child.

/// The game's name, this far below the top of `parent`.
void AddLogo(SceneObject& parent, float top);
/// A picture from ui/icons, in the middle of `parent`.
Image& AddIcon(SceneObject& parent, const std::string& icon, float size, Color color);

/// What a button does beside its own job. Its object's name is what its clicks are reported under.
using Behaviour = Engine::Template;
/// It sounds, and reports its clicks.
void Sounding(SceneObject& button);
/// As `Sounding`, and the back key presses it while `menu` is visible.
Behaviour BackKeyIn(BaseUIObject& menu);

/// A button as wide as `parent`, with an empty caption and no behaviour.
Button& AddBlankPill(SceneObject& parent, std::string name, Theme::ButtonStyle style,
                     float textSize = Theme::BUTTON_TEXT);
Text& CaptionOf(const Button& pill);
Button& AddPill(SceneObject& parent, std::string name, std::string term, Theme::ButtonStyle style,
                const Behaviour& behaviour = Sounding);
/// A round button with an icon, in the middle of `parent`.
Button& AddRound(SceneObject& parent, std::string name, const std::string& icon, float size,
                 Theme::ButtonStyle style, const Behaviour& behaviour = Sounding);

/// Makes `panel` a screen that is hidden at first and fades in and out. Gives the part of it that
/// an ad banner leaves free.
SceneObject& MakeScreen(BaseUIObject& panel);

/// An empty card in the middle of `parent`, which grows downwards with what is added to it.
SceneObject& AddCard(SceneObject& parent);
/// What a popup does to the screen behind it. A blur is a snapshot, so it suits a screen at rest.
enum class Veil { Blurs, Dims };
/// Makes `panel` a popup that is hidden at first. Gives its card.
SceneObject& MakePopup(BaseUIObject& panel, std::string titleTerm, Veil veil = Veil::Blurs);

// These add to a card.

void AddTitle(SceneObject& card, std::string term);
void AddParagraph(SceneObject& card, std::string term);
/// The switches for sound, music and vibration.
UI::Settings& AddOptions(SceneObject& card);
/// The links to the privacy policy and to the terms of use.
std::pair<Button&, Button&> AddPolicyLinks(SceneObject& card);
void AddPolicyLinks(SceneObject& card, UI::MainPopup& popup);

}  // namespace Veldra::Scenes
