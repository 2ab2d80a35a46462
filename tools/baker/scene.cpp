/*
 * Parses a marked-up SVG once and derives plain SVGs from copies of it. The constructor checks
 * emoji sizes and turns marks into Difference records. Compose then copies the document, hides the
 * elements to be added, makes at most one change and hands the copy to Finish, which replaces
 * emoji links with embedded pictures. An element is found again in a copy by its index in document
 * order, so indexes must be resolved before the copy's tree is changed.
 */
#include "baker/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Baker {
namespace {

using Kind = Difference::Kind;

constexpr std::string_view EMOJI_SCHEME = "emoji:";

// A word that may open a mark. The argument must be there exactly when `takesArgument` says so:
// "scale" alone and "mirror 2" are both refused.
struct Verb {
  std::string_view word;
  Kind kind;
  bool takesArgument;
};

constexpr std::array<Verb, 6> VERBS = {{
    {"remove", Kind::Remove, false},
    {"add", Kind::Add, false},
    {"mirror", Kind::Mirror, false},
    {"scale", Kind::Scale, true},
    {"colour", Kind::Colour, true},
    {"swap", Kind::Swap, true},
}};

std::vector<pugi::xml_node> Elements(const pugi::xml_document& document) {
  pugi::xpath_node_set found = document.select_nodes("//*");
  // An XPath result has no promised order, and the indexes stored in differences rely on document
  // order.
  found.sort();
  std::vector<pugi::xml_node> elements;
  for (const pugi::xpath_node& each : found) elements.push_back(each.node());
  return elements;
}

// With neither attribute present this gives a null attribute, whose value reads as an empty
// string, so ShowsEmoji is false. Here empty() means that the attribute is missing, not that its
// text is empty.
pugi::xml_attribute Link(pugi::xml_node element) {
  const pugi::xml_attribute link = element.attribute("href");
  return link.empty() ? element.attribute("xlink:href") : link;
}

bool ShowsEmoji(pugi::xml_node element) {
  return std::string_view(Link(element).value()).starts_with(EMOJI_SCHEME);
}

// The whole text must be one number: "1.5" passes, while "0", "-1", "1.5x" and "1.2 0.8" do not.
bool IsPositiveNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end() && value > 0;
}

// A swap to "#tree" needs a `<use>` element; any other swap needs an element that already shows an
// emoji. A colour is not checked.
bool Suits(const Difference& difference, pugi::xml_node element) {
  if (difference.kind == Kind::Scale) return IsPositiveNumber(difference.argument);
  if (difference.kind == Kind::Swap) {
    return difference.argument.starts_with('#') ? std::string_view(element.name()) == "use"
                                                : ShowsEmoji(element);
  }
  return true;
}

/// Changing a group around the element leaves any `<use>` of the element itself as it was.
void Wrap(pugi::xml_node element, const char* attribute, const std::string& value) {
  // The group takes the element's place among its siblings, which keeps the drawing order.
  pugi::xml_node group = element.parent().insert_child_before("g", element);
  group.append_attribute(attribute) = value.c_str();
  group.append_move(element);
}

void Hide(pugi::xml_node element) { Wrap(element, "display", "none"); }

void Recolour(pugi::xml_node element, const std::string& colour) {
  // In CSS the later declaration wins, so the appended colour overrides one already in the style.
  // It reaches the parts that are painted with currentColor.
  const std::string style = fmt::format("{};color:{}", element.attribute("style").value(), colour);
  element.remove_attribute("style");
  element.append_attribute("style") = style.c_str();
}

// Transforms apply from right to left: the middle of the bottom edge moves to the origin, the
// scaling happens there, and the point moves back. For bounds at 10, 20 of size 40 x 60 that point
// is 30, 80, so the element keeps standing where it stood.
std::string ScaleAboutFoot(const RsvgRectangle& bounds, std::string_view factors) {
  const double x = bounds.x + (bounds.width / 2);
  const double y = bounds.y + bounds.height;
  return fmt::format("translate({} {}) scale({}) translate({} {})", x, y, factors, -x, -y);
}

}  // namespace

Scene::Scene(std::string source) : _source(std::move(source)) {
  const pugi::xml_parse_result result = _document.load_string(_source.c_str());
  if (!result) {
    throw std::runtime_error(fmt::format("{}: {}", Place(result.offset), result.description()));
  }
  std::size_t index = 0;
  for (const pugi::xml_node element : Elements(_document)) {
    if (ShowsEmoji(element) && (element.attribute("width").as_double() > EmojiFont::GLYPH_WIDTH ||
                                element.attribute("height").as_double() > EmojiFont::GLYPH_WIDTH)) {
      throw std::runtime_error(fmt::format("{}: an emoji blurs above {} x {}",
                                           Place(element.offset_debug()), EmojiFont::GLYPH_WIDTH,
                                           EmojiFont::GLYPH_HEIGHT));
    }
    // The index counts unmarked elements too, to match the list that Compose builds.
    ReadDifferences(element, index++);
  }
}

Svg Scene::Background() { return Compose(nullptr); }

Svg Scene::With(const Difference& difference) { return Compose(&difference); }

void Scene::ReadDifferences(pugi::xml_node element, std::size_t index) {
  for (const char picture : Difference::PICTURES) {
    const pugi::xml_attribute mark = element.attribute(fmt::format("data-{}", picture).c_str());
    if (mark.empty()) continue;
    Difference difference;
    difference.picture = picture;
    difference.element = index;
    difference.label =
        fmt::format("{} ({}=\"{}\")", Place(element.offset_debug()), mark.name(), mark.value());

    std::istringstream words(mark.value());
    std::string word;
    // The first word names the kind and the rest of the text, spaces included, is the argument.
    // After a lone word the read fails and the argument stays empty.
    std::getline(words >> word >> std::ws, difference.argument);
    const auto* verb = std::ranges::find(VERBS, word, &Verb::word);
    if (verb == VERBS.end()) {
      throw std::runtime_error(difference.label + ": unknown kind of difference");
    }
    difference.kind = verb->kind;
    if (verb->takesArgument == difference.argument.empty() || !Suits(difference, element)) {
      throw std::runtime_error(difference.label + ": wrong argument for this element");
    }
    _differences.push_back(std::move(difference));
  }
}

Svg Scene::Compose(const Difference* made) {
  pugi::xml_document document;
  document.reset(_document);
  // The list is taken before any wrapping, because the added groups would shift the indexes. Its
  // handles still point to their elements after those are moved.
  const std::vector<pugi::xml_node> elements = Elements(document);
  for (const Difference& difference : _differences) {
    // Elements are compared, not marks: one that is added in both pictures has two marks, and the
    // other mark must not hide it again.
    const bool added =
        made != nullptr && made->kind == Kind::Add && made->element == difference.element;
    if (difference.kind == Kind::Add && !added) Hide(elements[difference.element]);
  }
  if (made != nullptr) Make(*made, elements[made->element]);
  return Finish(document);
}

void Scene::Make(const Difference& difference, pugi::xml_node element) {
  switch (difference.kind) {
    // Compose has already left the element visible.
    case Kind::Add:
      break;
    case Kind::Remove:
      Hide(element);
      break;
    case Kind::Mirror:
      Wrap(element, "transform", ScaleAboutFoot(Measure(element), "-1 1"));
      break;
    case Kind::Scale:
      Wrap(element, "transform", ScaleAboutFoot(Measure(element), difference.argument));
      break;
    case Kind::Colour:
      Recolour(element, difference.argument);
      break;
    case Kind::Swap:
      // Keeping the scheme lets Finish recognise the new emoji and embed it.
      Link(element) =
          fmt::format("{}{}", ShowsEmoji(element) ? EMOJI_SCHEME : "", difference.argument).c_str();
      break;
  }
}

// Measures in a fresh copy, which keeps the definitions that the element may refer to. The group
// sits directly under the root, so transforms of the element's ancestors do not count but its own
// does. The group also supplies an id, which the element may lack.
RsvgRectangle Scene::Measure(pugi::xml_node element) {
  constexpr const char* ID = "baker-measured";
  pugi::xml_document document;
  document.reset(_document);
  pugi::xml_node group = document.document_element().append_child("g");
  group.append_attribute("id") = ID;
  group.append_copy(element);
  return Finish(document).Bounds(ID);
}

// Both composed and measured drawings pass through here, so librsvg is not given an "emoji:" link.
Svg Scene::Finish(pugi::xml_document& document) {
  for (const pugi::xml_node element : Elements(document)) {
    if (ShowsEmoji(element)) {
      pugi::xml_attribute link = Link(element);
      link = _emoji.Address(std::string(link.value()).substr(EMOJI_SCHEME.size())).c_str();
    }
  }
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return Svg(text.str());
}

std::string Scene::Place(std::ptrdiff_t offset) const {
  const auto before = std::string_view(_source).substr(0, static_cast<std::size_t>(offset));
  return fmt::format("line {}", std::ranges::count(before, '\n') + 1);
}

}  // namespace Baker
