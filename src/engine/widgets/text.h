#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/sharpness.h"
#include "engine/widgets/widget.h"

namespace Engine {

/// Shows UTF-8 text in its object's rectangle. It is centred, wraps at spaces and shrinks, to half
/// its size at most, until it fits. Links (see `TextLink`) are underlined, and make it touchable.
///
///     title.Add<Text>("Paused", 56, INK);
///     label.Add<Text>("Sound", 34, INK).SetAlignment(Anchor::LEFT);
class Text : public Widget {
 public:
  /// `fontSize` is the em, in design units.
  explicit Text(std::string text = {}, float fontSize = 32, Color color = WHITE);

  /// As it was set, tags included.
  const std::string& GetText() const { return _markup; }
  Text& SetText(std::string text);

  Color GetColor() const { return _color; }
  Text& SetColor(Color color);
  Text& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }

  Text& SetAlignment(Vec2 alignment);
  /// Breaks lines only at line feeds.
  Text& DisableWrapping();
  /// Makes its object as tall as its lines, instead of shrinking them to its height.
  Text& HugContent();

  const std::vector<TextLink>& Links() const { return _content.links; }
  /// The index of the link at a point of the screen.
  std::optional<std::size_t> LinkAt(Vec2 screenPoint);

  /// A shown character's colours: the text's own until they are set. A new text clears them.
  CornerColors CharacterColors(std::size_t character) const;
  void SetCharacterColors(std::size_t character, const CornerColors& colors);

  void Arrange() override;
  void Draw(Painter& painter) override;

 private:
  struct Line : TextLine {
    Font::Rendering rendering;
    /// Where each character starts, and the last ends, in ems. Measured when first needed.
    std::vector<float> edges;
  };

  void Fit(Vec2 room);
  float LineHeight() const;
  /// The room that a line, or characters `from` up to `to` of the text within it, takes up.
  Rect LineBox(std::size_t line, const Rect& bounds) const;
  Rect SpanBox(std::size_t line, const Rect& bounds, std::size_t from, std::size_t to);
  void DrawLine(Painter& painter, std::size_t index);
  void DrawByCharacter(Painter& painter, const Shape& whole, std::size_t index);

  std::string _markup;
  RichText _content;
  float _fontSize;
  Color _color;
  Vec2 _alignment = Anchor::CENTER;
  bool _wraps = true;
  bool _hugs = false;
  std::map<std::size_t, CornerColors> _characterColors;

  std::optional<Vec2> _fittedRoom;
  float _fittedSize = 0;
  std::vector<Line> _lines;
  RenderScale _renderScale;
  float _renderedScale = 0;
};

}  // namespace Engine
