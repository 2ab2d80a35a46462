/*
 * Turns the entries of a settings list into full addresses: the base, then the entry's path, then
 * the file name. Names that give a host, change the origin or hold a ".." segment are refused, and
 * one bad file fails the whole request.
 */
#include "data/config/settings_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/serial/type_util.h"
#include "data/serial/xml/xml_util.h"
#include "engine/codec/percent_encoding.h"

namespace Game::Core::Service::Configs {
namespace {

using Serial::DataError;

std::string Text(pugi::xml_node node) {
  return std::string(Util::TypeUtil::Trim(Util::XmlExtensions::InnerText(node)));
}

/// An address up to its path: the scheme and the host.
std::string_view Origin(std::string_view address) {
  const auto scheme = address.find("://");
  if (scheme == std::string_view::npos) return {};
  return address.substr(0, address.find('/', scheme + 3));
}

// The slashes added at both ends let one search find ".." as a whole segment: "a/.." becomes
// "/a/../" and is refused, while "a..b" passes.
bool Climbs(std::string_view name) {
  // As a server would see it: decoded, and with anything that may end a segment doing so.
  std::string path = '/' + Engine::PercentDecode(name) + '/';
  for (const char separator : {'\\', '?', '#', ';', ' ', '\0'}) {
    std::ranges::replace(path, separator, '/');
  }
  return path.find("/../") != std::string::npos;
}

bool StaysWithin(const std::string& base, const std::string& name) {
  const bool namesHost = name.starts_with("//") || name.find("://") != std::string::npos;
  return !namesHost && Origin(base + name) == Origin(base) && !Climbs(name);
}

}  // namespace

std::optional<std::string> SettingsList::Version() const {
  const pugi::xml_node configs = _root.child("configs");
  // A node without the attribute gives an empty string, which differs from no node at all.
  return configs ? std::optional<std::string>(configs.attribute("version").value()) : std::nullopt;
}

std::vector<std::string> SettingsList::Addresses(const char* entryName) const {
  const pugi::xml_node path = _root.child(entryName).child("path");
  const pugi::xml_node files = _root.child(entryName).child("files");
  if (!path || !files) throw DataError("Path or files node in settings.xml not exist!");

  std::vector<std::string> addresses;
  for (const pugi::xml_node file : files) {
    if (file.type() == pugi::node_comment) throw DataError("comments are invalid in settings.xml");
    const std::string name = Text(path) + Text(file);
    if (!StaysWithin(_base, name)) {
      throw DataError(fmt::format("\"{}\" in settings.xml leads out of its folder", name));
    }
    addresses.push_back(_base + name);
  }
  // LocalizationAddress takes the front of the result, so it must not be empty.
  if (addresses.empty()) throw DataError(fmt::format("{} in settings.xml has no file", entryName));
  return addresses;
}

}  // namespace Game::Core::Service::Configs
