#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Game::Core::Util {

/// What the readers need of an XML tree beyond the library's own operations.
class XmlExtensions {
 public:
  /// The first child that is not a comment.
  static pugi::xml_node GetFirstProperChild(pugi::xml_node node);

  static bool IsElement(pugi::xml_node node) { return node.type() == pugi::node_element; }
  static bool IsText(pugi::xml_node node);

  /// Whether a name from the tree is `wanted`. It reads no further than the two differ.
  static bool IsNamed(const char* name, std::string_view wanted);

  /// The first child element of this name.
  static pugi::xml_node Child(pugi::xml_node node, std::string_view name);
  static pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view name);

  /// The text of `node` and all that is inside it, joined.
  static std::string InnerText(pugi::xml_node node);

  /// The id of an object at the top of a document: the text of its "id" attribute when it has
  /// one, otherwise the text of its first child element "id".
  static std::optional<std::string> RootObjectId(pugi::xml_node element);
  /// What is wrong with a root object that has no id. When `text` is what the element was parsed
  /// from, that says in which line it stands.
  static std::string InvalidRootObject(pugi::xml_node element, std::string_view text = {});
  /// Refuses, as `XmlError`, the first element under `root` that has no id. `text` is what the
  /// document was parsed from.
  static void RequireRootObjectIds(pugi::xml_node root, std::string_view text);
};

}  // namespace Game::Core::Util
