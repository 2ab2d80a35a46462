/*
 * Handles the link mark, white space and letter case in document text. Spaces and letters are told
 * by fixed ASCII ranges, so the locale has no say.
 */
#include "data/serial/type_util.h"

#include <algorithm>

namespace Game::Core::Util {
namespace {

constexpr char LINK_MARK = '&';

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool TypeUtil::IsLink(std::string_view text) { return text.starts_with(LINK_MARK); }

std::string TypeUtil::IdToLink(std::string_view id) {
  // Refusing a marked id keeps "&a" from becoming "&&a".
  if (IsLink(id)) throw Serial::DataError("id string is link");
  return LINK_MARK + std::string(id);
}

std::string_view TypeUtil::LinkToId(std::string_view link) {
  if (!IsLink(link)) throw Serial::DataError("value isn't a link");
  return link.substr(1);
}

std::string_view TypeUtil::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool TypeUtil::EqualsIgnoringCase(std::string_view left, std::string_view right) {
  // Texts of different lengths are never equal, so "true " with a trailing space does not match
  // "true".
  return std::ranges::equal(left, right, {}, ToLower, ToLower);
}

std::optional<bool> TypeUtil::ParseBoolean(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

}  // namespace Game::Core::Util
