#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "data/model/generated.h"
#include "engine/core/event.h"

namespace Game::Data::Assets {

/// Names something that can be loaded on demand, and tells whether it has been.
class Asset : public Generated<Asset> {
 public:
  static constexpr std::string_view CLASS_ID = "asset";

  /// Raised when `Ready` changes.
  Engine::Event<Asset&> EventReady;

  /// False at every launch. Not const, as a kind may bring the flag up to date when asked.
  virtual bool Ready() { return _ready; }
  virtual void SetReady(bool ready) {
    if (std::exchange(_ready, ready) != ready) EventReady(*this);
  }

 protected:
  Asset() = default;

 private:
  bool _ready = false;
};

/// An asset bundle.
class BundleAsset : public Generated<BundleAsset, Asset> {
 public:
  static constexpr std::string_view CLASS_ID = "bundle_asset";
  static void Describe(Fields<BundleAsset>& fields) {
    fields.Key("name", &BundleAsset::_name)
        .Key("version", &BundleAsset::_version)
        .Key("path", &BundleAsset::_path)
        .Key("consider_resolution", &BundleAsset::_considerResolution);
  }

  /// The file's name. If the bundle considers the resolution, it ends in that of the device:
  /// "ui.sd".
  std::optional<std::string> Name() const;
  void SetName(std::optional<std::string> name) { _name = std::move(name); }

  std::uint32_t Version() const { return static_cast<std::uint32_t>(_version); }
  void SetVersion(std::uint32_t version) { _version = static_cast<int>(version); }

  const std::optional<std::string>& Path() const { return _path; }
  void SetPath(std::optional<std::string> path) { _path = std::move(path); }

  bool ConsiderResolution() const { return _considerResolution; }

 private:
  std::optional<std::string> _name;
  int _version = 0;
  std::optional<std::string> _path;
  bool _considerResolution = false;
};

/// An asset bundle that others link to by id.
class StaticBundleAsset : public Generated<StaticBundleAsset, WithId<BundleAsset>> {
 public:
  static constexpr std::string_view CLASS_ID = "static_bundle_asset";
  static void Describe(Fields<StaticBundleAsset>& fields) {
    fields.Key("id", &StaticBundleAsset::_id);
  }
  using Generated::Generated;
};

}  // namespace Game::Data::Assets
