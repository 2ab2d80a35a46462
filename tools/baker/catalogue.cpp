/*
 * Turns the catalogue text into packs, then builds the game's XML from them and from the finished
 * bundles. LevelGameData walks the packs in order and adds a level list for each; DeclareLevel
 * adds a scene's bundle, level and picture nodes under the same root and hands back the id that
 * the list stores. Nodes refer to one another only by these id strings, so an id must be spelt the
 * same where it is declared and where it is used.
 */
#include "baker/catalogue.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <set>
#include <sstream>
#include <stdexcept>

#include "baker/bundle.h"

namespace Baker {
namespace {

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

// Returning the new child lets calls nest, with the innermost call making the outermost node. A
// pugi node is a handle, so a parent passed by value still changes the document.
pugi::xml_node Append(pugi::xml_node parent, const char* name, Attributes attributes = {}) {
  pugi::xml_node child = parent.append_child(name);
  for (const auto& [key, value] : attributes) child.append_attribute(key) = value.c_str();
  return child;
}

/// Returns the level's id.
std::string DeclareLevel(pugi::xml_node root, const std::string& scene,
                         const std::filesystem::path& contentFolder) {
  const std::string archive = scene + ".zip";
  const BundleSummary summary = SummariseBundle(contentFolder / archive);
  const std::string bundleId = "bundle_" + scene;
  Append(root, "streaming_assets_content_bundle",
         {{"id", bundleId}, {"path", archive}, {"hash", summary.hash}});

  std::string levelId = "level_" + scene;
  const pugi::xml_node level = Append(root, "level", {{"id", levelId}});
  const pugi::xml_node choices =
      Append(Append(Append(level, "picture"), "random_object_accessor"), "objects");
  // A bundle of scene "farm" with pictures "ab" yields picture_farm_a and picture_farm_b, both
  // offered to the level with the same weight.
  for (const char letter : summary.pictures) {
    const std::string pictureId = fmt::format("picture_{}_{}", scene, letter);
    const pugi::xml_node picture = Append(root, "picture", {{"id", pictureId}});
    Append(Append(picture, "picture_data_json"), "content_file",
           {{"bundle", bundleId}, {"path", PictureDocumentName(letter)}});

    const pugi::xml_node choice =
        Append(Append(choices, "element"), "random_object", {{"weight", "1"}});
    Append(Append(choice, "object"), "value_object_accessor", {{"value", pictureId}});
  }
  return levelId;
}

}  // namespace

std::vector<Pack> ParseCatalogue(const std::string& text) {
  std::vector<Pack> packs;
  std::set<std::string> seen;
  std::istringstream lines(text);
  // Skipping whitespace before each read also swallows blank lines and indentation, so a line that
  // gets through has at least one visible character. At the end of the text the read fails and the
  // loop stops.
  for (std::string line; std::getline(lines >> std::ws, line);) {
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.starts_with('#')) continue;
    // One set holds headers and scenes alike, so a scene may not appear in two packs either; its
    // ids would otherwise be declared twice.
    if (!seen.insert(line).second) throw std::runtime_error(line + " is listed twice");
    if (line.starts_with('[') && line.ends_with(']')) {
      packs.push_back({line.substr(1, line.size() - 2), {}});
    } else if (packs.empty()) {
      throw std::runtime_error(line + " is listed before any [pack]");
    } else {
      packs.back().scenes.push_back(line);
    }
  }
  return packs;
}

std::string LevelGameData(const std::vector<Pack>& packs,
                          const std::filesystem::path& contentFolder) {
  pugi::xml_document document;
  document.append_child(pugi::node_comment)
      .set_value(" Generated from assets/levels/catalogue.txt; edit that instead. ");
  const pugi::xml_node root = document.append_child("root");
  for (const Pack& pack : packs) {
    const pugi::xml_node items =
        Append(Append(root, "level_list", {{"id", pack.name + "_levels"}}), "items");
    for (const std::string& scene : pack.scenes) {
      // The list node goes into the root before the levels it names. Its handle stays valid while
      // DeclareLevel appends further nodes to the root.
      Append(items, "element").text() = DeclareLevel(root, scene, contentFolder).c_str();
    }
  }
  std::ostringstream text;
  document.save(text, "  ");
  return std::move(text).str();
}

}  // namespace Baker
