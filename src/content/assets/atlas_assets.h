#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/assets/asset.h"

namespace Engine {
class Atlas;
class Sprite;
}  // namespace Engine

namespace Game::Core::Util::Progress {
class ProgressInspector;
}

namespace Game::Data::Assets {

/// A sprite atlas inside an asset bundle. Its name is also its tag, and it is ready while the
/// `SpriteAtlasesService` has an atlas of that tag.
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

  bool Ready() override;
  /// Sets its bundle's flag too.
  void SetReady(bool ready) override;
  /// Null until it is ready and the `AtlasProvider` has loaded it.
  std::shared_ptr<Engine::Atlas> Atlas();

 private:
  void UpdateReadyValue();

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
  using IconHandler = Engine::Handler<std::shared_ptr<Engine::Sprite>>;

  static constexpr std::string_view CLASS_ID = "icon_set";
  static void Describe(Fields<IconSet>& fields) {
    fields.Key("atlas", &IconSet::_atlas).Key("path", &IconSet::_path);
  }

  AtlasAsset* Atlas() const { return _atlas; }
  const std::optional<std::string>& Path() const { return _path; }

  bool HasSize(Size size) const { return _sizes.contains(size); }
  /// What follows the list of sizes; absent for a path without one.
  const std::optional<std::string>& PathPostfix() const { return _pathPostfix; }

  /// It is ready when its atlas is; setting the flag is an exception.
  bool Ready() override;
  void SetReady(bool ready) override;

  /// Calls back, once the atlas is loaded, with the n-th smallest sprite for the n-th smallest of
  /// the set's sizes, or with null if the atlas has too few. For a size that the set does not list
  /// it gives false instead. The inspector may be null.
  bool GetIcon(Size size, IconHandler callback,
               Core::Util::Progress::ProgressInspector* progressInspector);

  void Read(ISerialReadInput& input) override;

 private:
  AtlasAsset& RequiredAtlas() const;
  void ExtractIcon(Size size, const IconHandler& callback) const;
  void ParsePath(std::string_view path);

  AtlasAsset* _atlas = nullptr;
  std::optional<std::string> _path;

  /// Each size with the word that names it.
  std::map<Size, std::string_view> _sizes;
  std::optional<std::string> _pathPostfix;
};

}  // namespace Game::Data::Assets
