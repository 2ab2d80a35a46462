#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "baker/emoji_font.h"
#include "baker/svg.h"

namespace Baker {

/// One `data-a` or `data-b` attribute of a scene: what changes, and in which picture.
struct Difference {
  enum class Kind { Remove, Add, Mirror, Scale, Colour, Swap };

  /// The letters of the pictures that a level may have.
  static constexpr std::string_view PICTURES = "ab";

  char picture = 'a';
  Kind kind = Kind::Remove;
  std::string argument;
  /// The marked element's place among all the scene's elements, in document order.
  std::size_t element = 0;
  /// Where the artist will find it, such as `line 12 (data-a="mirror")`.
  std::string label;
};

/// The source of a drawing: an SVG that may use emoji as images and mark elements as differences.
/// It yields plain SVG, either of the background or with one difference made.
class Scene {
 public:
  /// Throws, naming the line, when the text or one of its marks is malformed.
  explicit Scene(std::string source);

  /// In document order.
  const std::vector<Difference>& Differences() const { return _differences; }

  Svg Background();
  Svg With(const Difference& difference);

 private:
  void ReadDifferences(pugi::xml_node element, std::size_t index);
  Svg Compose(const Difference* made);
  void Make(const Difference& difference, pugi::xml_node element);
  /// In the coordinates of the element's parent, which is where a transform around it acts.
  RsvgRectangle Measure(pugi::xml_node element);
  Svg Finish(pugi::xml_document& document);
  std::string Place(std::ptrdiff_t offset) const;

  std::string _source;
  pugi::xml_document _document;
  std::vector<Difference> _differences;
  EmojiFont _emoji;
};

}  // namespace Baker
