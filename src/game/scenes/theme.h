#pragma once

#include "engine/graphics/color.h"

/// The game's look. Sizes are in design units and times in seconds.
namespace Veldra::Theme {

using Engine::Color;

inline constexpr Color NIGHT = Color::Hex(0x1B1F4B);
inline constexpr Color MIDNIGHT = Color::Hex(0x12153A);
inline constexpr Color DUSK = Color::Hex(0x3A3F8F);
inline constexpr Color PAPER = Color::Hex(0xFFF8EC);
inline constexpr Color INK = Color::Hex(0x22264B);
/// For going on, and for what has been found.
inline constexpr Color MINT = Color::Hex(0x2BC48A);
/// For hints.
inline constexpr Color SUN = Color::Hex(0xFFC145);
/// For misses and warnings.
inline constexpr Color CORAL = Color::Hex(0xFF5D6C);
/// Coral that can be read on paper.
inline constexpr Color DEEP_CORAL = Color::Hex(0xD92B43);
inline constexpr Color SKY = Color::Hex(0x7FB2FF);

/// Quiet text on paper, and on the night.
inline constexpr Color FAINT_INK = Color::Hex(0x575B88);
inline constexpr Color MOONLIGHT = Color::Hex(0xA9ADD9);
/// A pane over the night.
inline constexpr Color GLASS = Engine::WHITE.WithAlpha(0.14F);
inline constexpr Color SCRIM = MIDNIGHT.WithAlpha(0.62F);
inline constexpr Color SWITCH_OFF = Color::Hex(0xCFCBDB);

/// The colours of a button: its face, the edge that shows below that, and what is written on it.
struct ButtonStyle {
  Color face;
  Color edge;
  Color ink;
};

inline constexpr ButtonStyle GO{MINT, Color::Hex(0x1E9268), INK};
inline constexpr ButtonStyle HELP{SUN, Color::Hex(0xD4940F), INK};
inline constexpr ButtonStyle QUIET{Color::Hex(0xECE4D4), Color::Hex(0xCFC5AE), INK};
inline constexpr ButtonStyle BARE{Engine::TRANSPARENT, Engine::TRANSPARENT, FAINT_INK};
inline constexpr ButtonStyle QUIET_AT_NIGHT{Color::Hex(0x454BA3), MIDNIGHT, PAPER};
inline constexpr ButtonStyle CORNER{GLASS, Engine::TRANSPARENT, PAPER};

inline constexpr float LOGO_TEXT = 132;
inline constexpr float HEADLINE_TEXT = 72;
inline constexpr float TITLE_TEXT = 52;
inline constexpr float LARGE_TEXT = 44;
inline constexpr float BUTTON_TEXT = 36;
inline constexpr float BODY_TEXT = 30;
inline constexpr float SMALL_TEXT = 22;

inline constexpr float MARGIN = 20;
/// The least that a control measures either way.
inline constexpr float TOUCH_SIZE = 88;
inline constexpr float BUTTON_HEIGHT = 100;
inline constexpr float BUTTON_EDGE = 8;
inline constexpr float CARD_WIDTH = 600;
inline constexpr float CARD_PADDING = 44;
inline constexpr float CARD_RADIUS = 44;
inline constexpr float PICTURE_RADIUS = 22;

inline constexpr float POPUP_TIME = 0.28F;
inline constexpr float SCREEN_TIME = 0.3F;
inline constexpr float SWITCH_TIME = 0.14F;

}  // namespace Veldra::Theme
