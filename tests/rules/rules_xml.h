/*
 * Builds the XML of game data and operations as plain strings, so that a test can state its rules
 * in a line or two. Tag is the base: Listing nests it for keys that hold a list, Steps puts
 * operations into such a list, and Does and Action join an operation with its optional condition.
 * Nothing is escaped, so the arguments must already be valid XML.
 */
#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>

/// Shorthands for the elements that most documents in these tests are made of.
namespace Testing::Markup {

/// `<name attributes>content</name>`
inline std::string Tag(const std::string& name, const std::string& content,
                       const std::string& attributes = "") {
  // Without attributes a space stays before the closing bracket, which XML allows.
  return fmt::format("<{0} {1}>{2}</{0}>", name, attributes, content);
}

/// An object whose list key holds these items.
inline std::string Listing(const std::string& classId, const std::string& key,
                           std::initializer_list<std::string> items,
                           const std::string& attributes = "") {
  std::string elements;
  for (const std::string& item : items) elements += Tag("element", item);
  return Tag(classId, Tag(key, elements), attributes);
}

// Joins several operations into one, so that they can go to a single Apply or into one action.
inline std::string Steps(std::initializer_list<std::string> operations) {
  return Listing("user_operation_list", "operations", operations);
}

// The amount is text, so a test can take items away with "-10".
inline std::string Add(const std::string& item, const std::string& amount = "1") {
  return fmt::format(R"(<user_operation_add_int object="{}" param_int="count" value="{}"/>)", item,
                     amount);
}

inline std::string Set(const std::string& item, const std::string& count) {
  return fmt::format(R"(<user_operation_set_int object="{}" param_int="count" value="{}"/>)", item,
                     count);
}

inline std::string Has(const std::string& item, const std::string& compare, int count) {
  return fmt::format(R"(<condition_item_count item="{}" compare="{}" count="{}"/>)", item, compare,
                     count);
}

/// The keys of any kind of action.
inline std::string Does(const std::string& operation, const std::string& available = "") {
  // Without a condition the key is left out altogether rather than written empty.
  return (available.empty() ? "" : Tag("available", available)) + Tag("operation", operation);
}

inline std::string Action(const std::string& id, const std::string& operation,
                          const std::string& available = "") {
  return Tag("static_user_action", Does(operation, available), fmt::format(R"(id="{}")", id));
}

/// An operation that always throws.
inline const std::string FAILING = "<user_operation/>";

}  // namespace Testing::Markup
