/*
 * Measures and draws single lines of text with two SDL_ttf faces opened from the same font data.
 * The measuring face stays at one large size, and dividing its pixels by that size gives widths in
 * ems. The rendering face is resized on demand, so a call to `Render` changes state that the next
 * one finds. The result is a white bitmap whose alpha holds the glyphs, with the offset to its
 * baseline.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/codec/utf8.h"
#include "engine/core/app_info.h"
#include "engine/files/files.h"
#include "engine/graphics/sdl_support.h"

namespace Engine {
namespace {

constexpr const char* FONT_FILE = "fonts/Comfortaa-Bold.ttf";

/// Large enough that rounding to whole pixels does not show in a measurement.
constexpr float MEASURING_EM = 256;

/// Sizes are given in whole points; at this resolution a point is an eighth of a pixel.
constexpr unsigned DPI = 9;
constexpr float POINTS_PER_PIXEL = 72.0F / DPI;

/// Transparent pixels around a rendering, which keep its edges soft when it is turned or scaled.
constexpr int MARGIN = 1;

int ToPoints(float em) {
  return static_cast<int>(std::lround(std::max(em, 1.0F) * POINTS_PER_PIXEL));
}

[[noreturn]] void ThrowFontError() {
  throw std::runtime_error(fmt::format("Cannot use {}: {}", FONT_FILE, TTF_GetError()));
}

int HeightAboveBaseline(TTF_Font& face, char32_t character) {
  int top = 0;
  TTF_GlyphMetrics32(&face, character, nullptr, nullptr, nullptr, &top, nullptr);
  return top;
}

Bitmap WhiteWithMargin(const Bitmap& glyphs) {
  // White even where alpha is 0, so that filtering at the edges blends in no darker colour.
  Bitmap result(glyphs.Width() + 2 * MARGIN, glyphs.Height() + 2 * MARGIN, {255, 255, 255, 0});
  for (int row = 0; row < glyphs.Height(); ++row) {
    for (int column = 0; column < glyphs.Width(); ++column) {
      result.At(column + MARGIN, row + MARGIN).a = glyphs.At(column, row).a;
    }
  }
  return result;
}

}  // namespace

struct Font::Faces {
  struct Library {
    Library() {
      if (TTF_Init() != 0) ThrowFontError();
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };
  using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  Face Open(int hinting) const {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Face face(TTF_OpenFontDPIRW(stream, SDL_TRUE, ToPoints(MEASURING_EM), DPI, DPI), TTF_CloseFont);
    if (!face) ThrowFontError();
    TTF_SetFontHinting(face.get(), hinting);
    return face;
  }

  // The order matters: the library must be up before a face opens, and SDL reads the font from
  // `file` without copying it. Destruction runs backwards and closes both faces first.
  Library library;
  std::string file = ReadFile(AppInfo::Current().assetsPath / FONT_FILE);
  Face measuring = Open(TTF_HINTING_NONE);
  Face rendering = Open(TTF_HINTING_LIGHT_SUBPIXEL);
  // `ToPoints` never gives 0, so the first `Render` sets a size.
  int renderingPoints = 0;
};

Font::Font()
    : _faces(std::make_unique<Faces>()),
      _capHeight(static_cast<float>(HeightAboveBaseline(*_faces->measuring, U'H')) / MEASURING_EM) {
}

Font::~Font() = default;

float Font::Width(const std::u32string& line) const {
  int width = 0;
  TTF_SizeUTF8(_faces->measuring.get(), EncodeUtf8(line).c_str(), &width, nullptr);
  return static_cast<float>(width) / MEASURING_EM;
}

Font::Rendering Font::Render(const std::u32string& line, float em) {
  TTF_Font& face = *_faces->rendering;
  if (std::exchange(_faces->renderingPoints, ToPoints(em)) != ToPoints(em)) {
    TTF_SetFontSizeDPI(&face, ToPoints(em), DPI, DPI);
  }
  const SdlPtr<SDL_Surface> surface(
      TTF_RenderUTF8_Blended(&face, EncodeUtf8(line).c_str(), {255, 255, 255, 255}));
  if (!surface) ThrowFontError();

  // An accent above the font's ascent pushes the baseline down.
  int ascent = TTF_FontAscent(&face);
  for (const char32_t character : line) {
    ascent = std::max(ascent, HeightAboveBaseline(face, character));
  }
  // A surface 30 pixels high with an ascent of 24 has its baseline 30 - 24 + 1 = 7 pixels above
  // the bitmap's lower edge.
  return {std::make_shared<const Bitmap>(WhiteWithMargin(ToBitmap(*surface))),
          Vec2Int{MARGIN, MARGIN + surface->h - ascent}.ToVec2()};
}

}  // namespace Engine
