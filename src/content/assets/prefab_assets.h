#pragma once

#include <optional>
#include <string>
#include <utility>

#include "content/assets/asset.h"
#include "engine/math/geometry.h"
#include "framework/device/asset_resolution.h"

namespace Game::Data::Assets {

/// An object template inside an asset bundle.
class PrefabAsset : public Generated<PrefabAsset, Asset> {
 public:
  static constexpr std::string_view CLASS_ID = "prefab_asset";
  static void Describe(Fields<PrefabAsset>& fields) {
    fields.Key("bundle", &PrefabAsset::_bundle).Key("prefab_name", &PrefabAsset::_prefabName);
  }

  BundleAsset* Bundle() const { return _bundle; }
  void SetBundle(BundleAsset* bundle) { _bundle = bundle; }

  const std::optional<std::string>& PrefabName() const { return _prefabName; }
  void SetPrefabName(std::optional<std::string> name) { _prefabName = std::move(name); }

 private:
  BundleAsset* _bundle = nullptr;
  std::optional<std::string> _prefabName;
};

/// A template that others link to by id.
class StaticPrefabAsset : public Generated<StaticPrefabAsset, WithId<PrefabAsset>> {
 public:
  static constexpr std::string_view CLASS_ID = "static_prefab_asset";
  static void Describe(Fields<StaticPrefabAsset>& fields) {
    fields.Key("id", &StaticPrefabAsset::_id);
  }
  using Generated::Generated;
};

/// A size in pixels.
class ExplicitSize : public Generated<ExplicitSize> {
 public:
  static constexpr std::string_view CLASS_ID = "explicit_size";
  static void Describe(Fields<ExplicitSize>& fields) {
    fields.Key("width", &ExplicitSize::_width).Key("height", &ExplicitSize::_height);
  }

  int Width() const { return _width; }
  int Height() const { return _height; }

 private:
  int _width = 0;
  int _height = 0;
};

/// A template whose size at each resolution is known before it is loaded.
class MeasuredPrefabAsset : public Generated<MeasuredPrefabAsset, PrefabAsset> {
 public:
  static constexpr float PixelPerUnit = 100;

  static constexpr std::string_view CLASS_ID = "measured_prefab_asset";
  static void Describe(Fields<MeasuredPrefabAsset>& fields) {
    fields.Key("sizes", &MeasuredPrefabAsset::_sizes);
  }

  /// Throws for a resolution that the data gives no size for.
  Assets::ExplicitSize* GetSizes(Resolution resolution) const { return _sizes.At(resolution); }

  /// The size at the device's resolution, in units.
  Engine::Vec2 ExplicitSize() const;

 private:
  OrderedMap<Resolution, Assets::ExplicitSize*> _sizes;
  mutable Engine::Vec2 _explicitSize;
};

}  // namespace Game::Data::Assets
