/*
 * Finds names, texts and ids in pugi nodes for the XML reader and writer. Lookups compare against
 * string views, which need not end in a null, and so share one comparison of their own. A search
 * that finds nothing returns a null node or attribute, which callers can test or pass on.
 */
#include "data/serial/xml/xml_util.h"

#include <fmt/core.h>

#include "framework/xml/xml_document.h"

namespace Game::Core::Util {

pugi::xml_node XmlExtensions::GetFirstProperChild(pugi::xml_node node) {
  pugi::xml_node child = node.first_child();
  while (child.type() == pugi::node_comment) child = child.next_sibling();
  return child;
}

bool XmlExtensions::IsText(pugi::xml_node node) {
  const pugi::xml_node_type type = node.type();
  return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// The name "ab" fails against "abc" at its closing null, so nothing is read past its end; "abc"
// fails against "ab" at the last test.
bool XmlExtensions::IsNamed(const char* name, std::string_view wanted) {
  for (const char c : wanted) {
    // A name ends at its first null, so a `wanted` with one in it is no name.
    if (*name != c || c == '\0') return false;
    ++name;
  }
  return *name == '\0';
}

pugi::xml_node XmlExtensions::Child(pugi::xml_node node, std::string_view name) {
  // An empty name would match nodes that have no name, such as texts.
  if (name.empty()) return {};
  pugi::xml_node child = node.first_child();
  while (child && !IsNamed(child.name(), name)) child = child.next_sibling();
  return child;
}

pugi::xml_attribute XmlExtensions::Attribute(pugi::xml_node node, std::string_view name) {
  pugi::xml_attribute attribute = node.first_attribute();
  while (attribute && !IsNamed(attribute.name(), name)) attribute = attribute.next_attribute();
  return attribute;
}

std::string XmlExtensions::InnerText(pugi::xml_node node) {
  if (IsText(node)) return node.value();
  std::string text;
  // The search walks the whole subtree, in order and without recursion.
  node.find_node([&text](pugi::xml_node inner) {
    if (IsText(inner)) text += inner.value();
    // Returning true would end the walk at this node.
    return false;
  });
  return text;
}

std::optional<std::string> XmlExtensions::RootObjectId(pugi::xml_node element) {
  // An empty id attribute still counts as an id.
  if (const auto attribute = Attribute(element, "id")) return attribute.value();
  if (const auto child = Child(element, "id")) return InnerText(child);
  return std::nullopt;
}

std::string XmlExtensions::InvalidRootObject(pugi::xml_node element, std::string_view text) {
  std::string problem = fmt::format("invalid root object {}", element.name());
  // The offset is negative when pugi cannot tell it, and it fits only the text that the element
  // was parsed from.
  const std::ptrdiff_t offset = element.offset_debug();
  if (!text.empty() && offset >= 0) {
    problem += fmt::format(" in line {}", LineAt(text, static_cast<std::size_t>(offset)));
  }
  return problem;
}

void XmlExtensions::RequireRootObjectIds(pugi::xml_node root, std::string_view text) {
  for (const pugi::xml_node child : root) {
    if (IsElement(child) && !RootObjectId(child)) throw XmlError(InvalidRootObject(child, text));
  }
}

}  // namespace Game::Core::Util
