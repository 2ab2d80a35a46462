/*
 * Turns the entries of a zip archive into packed objects, choosing the kind by file extension.
 * `ReadPack` sends every entry through one `Reader`, whose texture cache lets images, atlases,
 * glyph sets and templates share decoded pictures. Sprites are made anew at each use, as the same
 * picture may go by different names.
 */
#include "engine/packs/pack_reader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/codec/utf8.h"
#include "engine/graphics/image_codec.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Bounds the recursion of `ReadNode`, so that a deeply nested file ends in an error and not in an
// exhausted stack. The root has depth 0, so 33 levels are accepted.
constexpr int MAX_TEMPLATE_DEPTH = 32;

// A missing key reads as (0, 0).
Vec2 ReadVector(const Json& node, const char* key) {
  const auto [x, y] = node.value(key, std::array<float, 2>{});
  return {x, y};
}

/// Reads the files of one archive, decoding each image once however many objects show it.
class Reader {
 public:
  explicit Reader(const ZipArchive& archive) : _archive(archive) {}

  /// Null for a file that is no object.
  std::shared_ptr<PackedObject> ReadObject(const std::filesystem::path& file) {
    // "icons/coin.png" gives the name "coin" and the kind ".png". The comparison is exact, so a
    // file ending in ".PNG" is passed over.
    const std::string name = file.stem();
    const std::string kind = file.extension();
    if (kind == ".png" || kind == ".jpg") {
      return std::make_shared<PackedImage>(MakeSprite(name, file));
    }
    if (kind == ".atlas") {
      const Json atlas = Parse(file);
      return std::make_shared<Atlas>(name, atlas.value("tag", name), ReadSprites(atlas));
    }
    if (kind == ".glyphs") return std::make_shared<TextSprites>(name, ReadSprites(Parse(file)));
    if (kind == ".template") return std::make_shared<ObjectTemplate>(ReadNode(name, Parse(file)));
    return nullptr;
  }

 private:
  Json Parse(const std::string& file) const {
    const std::string text = _archive.Read(file);
    RequireValidText(text);
    return Json::parse(text);
  }

  std::shared_ptr<Sprite> MakeSprite(std::string name, const std::string& file) {
    // The path as written is the key. A new key starts with a null texture, which is how the first
    // use is told from later ones.
    auto& texture = _textures[file];
    if (!texture) texture = std::make_shared<Texture>(DecodeImage(_archive.Read(file)));
    auto sprite = std::make_shared<Sprite>(texture);
    sprite->SetName(std::move(name));
    return sprite;
  }

  Sprites ReadSprites(const Json& set) {
    Sprites sprites;
    // Without a "sprites" list the whole pack fails to load, while an empty list gives an empty
    // set.
    for (const Json& sprite : set.at("sprites")) {
      sprites.push_back(MakeSprite(sprite.at("name"), sprite.at("image")));
    }
    return sprites;
  }

  ObjectTemplate::Node ReadNode(const std::string& name, const Json& json, int depth = 0) {
    if (depth > MAX_TEMPLATE_DEPTH) throw std::runtime_error("It is nested too deeply");
    ObjectTemplate::Node node{.name = name,
                              .size = ReadVector(json, "size"),
                              .offset = ReadVector(json, "offset"),
                              .atlasTag = json.value("atlas", ""),
                              .spriteName = json.value("sprite", "")};
    if (json.contains("image")) node.picture = MakeSprite(name, json.at("image"));
    if (json.contains("children")) {
      for (const Json& child : json.at("children")) {
        // A child must state its name; the root has taken its own from the file.
        node.children.push_back(ReadNode(child.at("name"), child, depth + 1));
      }
    }
    return node;
  }

  // Held by reference, so the archive must outlive the reader.
  const ZipArchive& _archive;
  std::map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace

PackedObjects ReadPack(const ZipArchive& archive) {
  Reader reader(archive);
  PackedObjects objects;
  for (const auto& entry : archive.Entries()) {
    try {
      if (auto object = reader.ReadObject(entry.name)) objects.push_back(std::move(object));
    } catch (const std::exception& error) {
      // The first fault ends the reading and no objects are returned. Errors of other types, such
      // as those of the JSON parser, become `std::runtime_error` here.
      throw std::runtime_error(fmt::format("Cannot read \"{}\": {}", entry.name, error.what()));
    }
  }
  return objects;
}

}  // namespace Engine
