#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>

namespace Baker {

/// Turns emoji into pictures that an SVG can embed, because librsvg draws a colour glyph as a
/// black shape.
class EmojiFont {
 public:
  /// The font holds bitmaps of this one size; drawn any larger they blur.
  static constexpr int GLYPH_WIDTH = 136;
  static constexpr int GLYPH_HEIGHT = 128;

  EmojiFont();

  /// A "data:" address of the emoji's picture. Throws when the font has no such emoji.
  const std::string& Address(const std::string& emoji);

 private:
  static void Close(TTF_Font* font);

  std::unique_ptr<TTF_Font, decltype(&Close)> _font;
  std::map<std::string, std::string> _addresses;
};

}  // namespace Baker
