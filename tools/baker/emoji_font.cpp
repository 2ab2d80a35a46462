/*
 * Opens the emoji font once, draws an emoji when it is first asked for and keeps the result as a
 * base64 PNG address. Address drives this: RenderGlyph checks and converts the glyph, Image
 * encodes it, and the map answers later requests for the same emoji.
 */
#include "baker/emoji_font.h"

#include <glib.h>

#include <stdexcept>
#include <vector>

#include "baker/image.h"

namespace Baker {
namespace {

TTF_Font* OpenFont() {
  // For a bitmap font the size is an index into its fixed sizes.
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(VELDRA_EMOJI_FONT, 0) : nullptr;
  // A failed TTF_Init leaves the pointer null as well, so this one check covers both failures.
  if (font == nullptr) {
    throw std::runtime_error(std::string("cannot open the emoji font: ") + TTF_GetError());
  }
  return font;
}

// The width test alone is not enough, since a placeholder for a missing character may be just as
// wide. The lookup covers only the first code point of the sequence.
Image RenderGlyph(TTF_Font* font, const std::string& emoji) {
  constexpr SDL_Color UNTINTED = {255, 255, 255, 255};
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderUTF8_Blended(font, emoji.c_str(), UNTINTED), &SDL_FreeSurface);
  // A sequence that the font cannot join comes out as several glyphs side by side.
  if (!surface || surface->w != EmojiFont::GLYPH_WIDTH ||
      TTF_GlyphIsProvided32(font, g_utf8_get_char(emoji.c_str())) == 0) {
    throw std::runtime_error("the emoji font has no \"" + emoji + "\"");
  }
  Image glyph(surface->w, surface->h, TRANSPARENT);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_ARGB8888, &glyph.At(0, 0),
                    surface->w * static_cast<int>(sizeof(Pixel)));
  return glyph;
}

std::string ToBase64(const std::string& text) {
  const std::vector<guchar> bytes(text.begin(), text.end());
  const std::unique_ptr<gchar, decltype(&g_free)> encoded(
      g_base64_encode(bytes.data(), bytes.size()), &g_free);
  return encoded.get();
}

}  // namespace

EmojiFont::EmojiFont() : _font(OpenFont(), &Close) {}

// The reference stays valid while other emoji are added, because a std::map does not move its
// entries.
const std::string& EmojiFont::Address(const std::string& emoji) {
  if (!_addresses.contains(emoji)) {
    _addresses.emplace(
        emoji, "data:image/png;base64," + ToBase64(RenderGlyph(_font.get(), emoji).ToPng()));
  }
  return _addresses.at(emoji);
}

// The font has to be closed while SDL_ttf is still initialised, hence this order.
void EmojiFont::Close(TTF_Font* font) {
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace Baker
