#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "content/assets/asset.h"

namespace Game::Data::Assets {

/// A sprite atlas inside an asset bundle.
class AtlasAsset : public Generated<AtlasAsset, Asset> {
 public:
  static constexpr std::string_view CLASS_ID = "atlas_asset";
  static void Describe(Fields<AtlasAsset>& fields) {
    fields.Key("bundle", &AtlasAsset::_bundle).Key("atlas_name", &AtlasAsset::_atlasName);
  }

  BundleAsset* Bundle() const { return _bundle; }
  void SetBundle(BundleAsset* bundle) { _bundle = bundle; }

  const std::optional<std::string>& AtlasName() const { return _atlasName; }
  void SetAtlasName(std::optional<std::string> name) { _atlasName = std::move(name); }

 private:
  BundleAsset* _bundle = nullptr;
  std::optional<std::string> _atlasName;
};

/// An atlas that others link to by id.
class StaticAtlasAsset : public Generated<StaticAtlasAsset, WithId<AtlasAsset>> {
 public:
  static constexpr std::string_view CLASS_ID = "static_atlas_asset";
  static void Describe(Fields<StaticAtlasAsset>& fields) {
    fields.Key("id", &StaticAtlasAsset::_id);
  }
  using Generated::Generated;
};

/// Sprites that stand inside a text, kept in the bundle under the atlas name.
class TextSpriteAsset : public Generated<TextSpriteAsset, AtlasAsset> {
 public:
  static constexpr std::string_view CLASS_ID = "tmp_pro_sprite_asset";
};

/// One icon in several sizes inside an atlas. The path lists them: "{small,large}/coin".
class IconSet : public Generated<IconSet, Asset> {
 public:
  enum class Size { Small, Medium, Large, ExtraLarge };

  static constexpr std::string_view CLASS_ID = "icon_set";
  static void Describe(Fields<IconSet>& fields) {
    fields.Key("atlas", &IconSet::_atlas).Key("path", &IconSet::_path);
  }

  AtlasAsset* Atlas() const { return _atlas; }
  const std::optional<std::string>& Path() const { return _path; }

  bool HasSize(Size size) const { return _sizes.contains(size); }
  /// What follows the list of sizes; absent for a path without one.
  const std::optional<std::string>& PathPostfix() const { return _pathPostfix; }

  void Read(ISerialReadInput& input) override;

 private:
  void ParsePath(std::string_view path);

  AtlasAsset* _atlas = nullptr;
  std::optional<std::string> _path;

  /// Each size with the word that names it.
  std::map<Size, std::string_view> _sizes;
  std::optional<std::string> _pathPostfix;
};

}  // namespace Game::Data::Assets
