/*
 * Lays out marked-up text and draws it line by line. `Fit` breaks the characters into lines and
 * shrinks the font as needed, down to a limit; `Arrange`, `Draw` and `LinkAt` call it first,
 * because `LineBox` and `SpanBox` read the lines and the size it leaves. `Draw` renders a line
 * once and reuses the bitmap until the lines are broken anew or the render scale changes. Clearing
 * `_fittedRoom` makes the next `Fit` do its work again.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/global.h"

namespace Engine {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

// Step 0 is the full size and step 10 half of it, so 40 is tried as 40, 38 and so on down to 20.
constexpr int SHRINK_STEPS = 10;
constexpr float SHRINK_PER_STEP = 0.05F;

// In ems.
constexpr float LINE_HEIGHT = 1.35F;
constexpr float UNDERLINE_DEPTH = 0.22F;
constexpr float UNDERLINE_THICKNESS = 0.07F;

}  // namespace

Text::Text(std::string text, float fontSize, Color color) : _fontSize(fontSize), _color(color) {
  SetText(std::move(text));
}

Text& Text::SetText(std::string text) {
  // Setting the same text again keeps its character colours, which are otherwise cleared because
  // they are stored by position in the text.
  if (text == _markup) return *this;
  _markup = std::move(text);
  _content = RichText::Parse(_markup);
  _characterColors.clear();
  _fittedRoom.reset();
  if (!_content.links.empty()) SetTouchable(true);
  return *this;
}

Text& Text::SetColor(Color color) {
  _color = color;
  return *this;
}

Text& Text::SetAlignment(Vec2 alignment) {
  _alignment = alignment;
  return *this;
}

Text& Text::DisableWrapping() {
  _wraps = false;
  _fittedRoom.reset();
  return *this;
}

Text& Text::HugContent() {
  _hugs = true;
  return *this;
}

std::optional<std::size_t> Text::LinkAt(Vec2 screenPoint) {
  const Rect bounds = Object().LocalRect();
  const Vec2 point = Object().ToLocal(screenPoint);
  Fit(bounds.Size());
  for (std::size_t index = 0; index < Links().size(); ++index) {
    const TextLink& link = Links()[index];
    for (std::size_t line = 0; line < _lines.size(); ++line) {
      const Rect box =
          SpanBox(line, bounds, link.firstCharacter, link.firstCharacter + link.length);
      if (box.Contains(point)) return index;
    }
  }
  return std::nullopt;
}

CornerColors Text::CharacterColors(std::size_t character) const {
  const auto found = _characterColors.find(character);
  return found != _characterColors.end() ? found->second : Solid(_color);
}

void Text::SetCharacterColors(std::size_t character, const CornerColors& colors) {
  // Dropping entries that match the default lets the map empty again, and `DrawLine` then draws a
  // line as one shape.
  if (colors == Solid(_color)) {
    _characterColors.erase(character);
  } else {
    _characterColors[character] = colors;
  }
}

void Text::Arrange() {
  if (!_hugs) return;
  Fit(Object().Size());
  Object().SetLength(Axis::Vertical, LineHeight() * static_cast<float>(_lines.size()));
}

void Text::Draw(Painter& painter) {
  Fit(painter.Bounds().Size());
  const float scale = _renderScale.Follow(painter.ToScreen());
  if (std::exchange(_renderedScale, scale) != scale) {
    for (Line& line : _lines) line.rendering = {};
  }
  for (std::size_t index = 0; index < _lines.size(); ++index) {
    if (_lines[index].width > 0) DrawLine(painter, index);
  }
}

void Text::Fit(Vec2 room) {
  // A hugging text sets its own height, so that height must not limit it; otherwise a line too
  // many would shrink the font instead of lengthening the object.
  if (_hugs) room.y = UNLIMITED;
  if (std::exchange(_fittedRoom, room) == room) return;
  _lines.clear();
  if (_content.characters.empty()) return;

  std::vector<TextLine> lines;
  for (int step = 0; step <= SHRINK_STEPS; ++step) {
    _fittedSize = _fontSize * (1 - SHRINK_PER_STEP * static_cast<float>(step));
    const Vec2 ems = room / _fittedSize;
    lines = BreakIntoLines(_content.characters, _wraps ? ems.x : UNLIMITED, Global<Font>());
    // The blank space above the first line and below the last need not fit.
    const float height = LINE_HEIGHT * static_cast<float>(lines.size() - 1) + 1;
    // Three lines need 1.35 * 2 + 1 = 3.7 ems. The width matters when wrapping is off. If no step
    // fits, the last and smallest one stands.
    if (height <= ems.y && std::ranges::max(lines, {}, &TextLine::width).width <= ems.x) break;
  }
  for (TextLine& line : lines) _lines.push_back({std::move(line)});
}

float Text::LineHeight() const { return _fittedSize * LINE_HEIGHT; }

Rect Text::LineBox(std::size_t line, const Rect& bounds) const {
  const Vec2 block{_lines[line].width * _fittedSize,
                   LineHeight() * static_cast<float>(_lines.size())};
  const Vec2 corner = bounds.PointAt(_alignment) - block * _alignment;
  return {corner.x, corner.y + block.y - LineHeight() * static_cast<float>(line + 1), block.x,
          LineHeight()};
}

Rect Text::SpanBox(std::size_t line, const Rect& bounds, std::size_t from, std::size_t to) {
  Line& spanned = _lines[line];
  const std::size_t first = spanned.firstCharacter;
  // Measures the widths of the line's beginnings, from none to all of its characters, once and in
  // ems.
  while (spanned.edges.size() <= spanned.characters.size()) {
    spanned.edges.push_back(
        Global<Font>().Width(spanned.characters.substr(0, spanned.edges.size())));
  }
  const auto edgeOf = [&](std::size_t character) {
    const std::size_t last = first + spanned.characters.size();
    // Clamping cuts a span to this line: with characters 10 to 20, a span from 5 to 12 begins at
    // 10, and one wholly outside shrinks to no width.
    return spanned.edges[std::clamp(character, first, last) - first] * _fittedSize;
  };
  const Rect box = LineBox(line, bounds);
  return {box.x + edgeOf(from), box.y, edgeOf(to) - edgeOf(from), box.height};
}

void Text::DrawLine(Painter& painter, std::size_t index) {
  Font& font = Global<Font>();
  Line& line = _lines[index];
  auto& [bitmap, origin] = line.rendering;
  if (!bitmap) line.rendering = font.Render(line.characters, _fittedSize * _renderedScale);

  // Capitals are centred in the line's box, which is what the eye takes for its middle.
  const Rect box = LineBox(index, painter.Bounds());
  const float baseline = box.Center().y - font.CapHeight() * _fittedSize / 2;
  // The bitmap is in pixels, so dividing by the scale it was rendered at brings it back to units.
  const Rect rect = Rect::At(Vec2{box.x, baseline} - origin / _renderedScale,
                             bitmap->Size().ToVec2() / _renderedScale);
  const Shape whole{
      .outline = {painter.ToScreen(), rect}, .colors = Solid(_color), .picture = bitmap};
  if (_characterColors.empty()) {
    Shape snapped = whole;
    SnapToPixels(snapped);
    painter.Draw(std::move(snapped));
  } else {
    DrawByCharacter(painter, whole, index);
  }

  for (const TextLink& link : Links()) {
    Rect underline =
        SpanBox(index, painter.Bounds(), link.firstCharacter, link.firstCharacter + link.length);
    underline.y = baseline - UNDERLINE_DEPTH * _fittedSize;
    underline.height = UNDERLINE_THICKNESS * _fittedSize;
    painter.Draw({.outline = {painter.ToScreen(), underline, underline.height},
                  .colors = CharacterColors(link.firstCharacter)});
  }
}

/// Draws the line's one rendering as a slice for each character.
void Text::DrawByCharacter(Painter& painter, const Shape& whole, std::size_t index) {
  Shape snapped = whole;
  SnapToPixels(snapped);
  const Rect& rect = whole.outline.rect;
  const std::size_t first = _lines[index].firstCharacter;
  const std::size_t end = first + _lines[index].characters.size();

  float left = 0;
  for (std::size_t character = first; character < end; ++character) {
    // Edges are compared with the unsnapped rectangle, which is in the units of `SpanBox`, and
    // become shares from 0 to 1 that fit the snapped one as well: an edge 50 into a width of 200
    // becomes 0.25.
    const float edge = SpanBox(index, painter.Bounds(), character, character + 1).Max().x;
    // The last slice runs to 1 so that the end of the bitmap is not cut off.
    const float right = character + 1 == end ? 1 : Clamp01((edge - rect.x) / rect.width);
    Shape slice = snapped;
    slice.colors = CharacterColors(character);
    slice.crop = Rect::Between({left, 0}, {right, 1});
    slice.outline.rect = Rect::Between(snapped.outline.rect.PointAt(slice.crop.Min()),
                                       snapped.outline.rect.PointAt(slice.crop.Max()));
    painter.Draw(std::move(slice));
    left = right;
  }
}

}  // namespace Engine
