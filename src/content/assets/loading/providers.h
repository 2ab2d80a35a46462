#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/assets/atlas_assets.h"
#include "content/assets/loading/asset_loader.h"
#include "engine/core/global.h"

namespace Game::Core::Service {

/// Loads a bundle for the sake of something inside it.
class BundleContentLoader : public AssetsQueueLoader {
 public:
  Assets::Asset& Asset() const override { return _asset; }

 protected:
  /// A null bundle is an exception.
  BundleContentLoader(Assets::Asset& asset, Assets::BundleAsset* bundle);

 private:
  void ParseLoader(IAssetLoader& loader) override;
  virtual void Take(const IBundle& bundle) = 0;

  Assets::Asset& _asset;
};

/// Loads the atlas that a descriptor names.
class AtlasLoader : public BundleContentLoader {
 public:
  explicit AtlasLoader(Assets::AtlasAsset& asset)
      : BundleContentLoader(asset, asset.Bundle()), _atlasAsset(asset) {}

  const std::shared_ptr<Engine::Atlas>& Atlas() const { return _atlas; }

 private:
  void Take(const IBundle& bundle) override;

  Assets::AtlasAsset& _atlasAsset;
  std::shared_ptr<Engine::Atlas> _atlas;
};

/// Loads the text sprites that a descriptor names.
class TextSpriteAssetLoader : public BundleContentLoader {
 public:
  explicit TextSpriteAssetLoader(Assets::TextSpriteAsset& asset)
      : BundleContentLoader(asset, asset.Bundle()), _textSpriteAsset(asset) {}

  const std::shared_ptr<Engine::TextSprites>& SpriteAsset() const { return _spriteAsset; }

 private:
  void Take(const IBundle& bundle) override;

  Assets::TextSpriteAsset& _textSpriteAsset;
  std::shared_ptr<Engine::TextSprites> _spriteAsset;
};

/// Loads all the object templates of a bundle.
class TemplateLoader : public BundleContentLoader {
 public:
  explicit TemplateLoader(Assets::BundleAsset& asset) : BundleContentLoader(asset, &asset) {}

  const std::vector<std::shared_ptr<Engine::ObjectTemplate>>& Templates() const {
    return _templates;
  }

 private:
  void Take(const IBundle& bundle) override;

  std::vector<std::shared_ptr<Engine::ObjectTemplate>> _templates;
};

/// Makes the loader for an atlas or text-sprite descriptor.
class LoadersFactory {
 public:
  /// Any other class of descriptor is an exception.
  static std::shared_ptr<IAssetLoader> GetLoader(Assets::Asset& asset);
};

/// Where loaded atlases and text sprites are found by name.
class IAtlasProvider {
 public:
  virtual ~IAtlasProvider() = default;

  /// Queues the atlas, without starting to load.
  virtual void RegisterAtlas(Assets::AtlasAsset& atlasAsset) = 0;

  // Null for what has not been loaded, or has been unloaded since.
  virtual std::shared_ptr<Engine::Atlas> GetAtlas(const std::string& atlasName) const = 0;
  virtual std::shared_ptr<Engine::TextSprites> GetTextSpriteAsset(
      const std::string& spriteAssetName) const = 0;
};

/// Loads the registered atlases, all at once, and keeps them.
class AtlasProvider : public AssetsQueueLoader, public IAtlasProvider {
 public:
  static AtlasProvider& Instance() { return Engine::Global<AtlasProvider>(); }

  /// What this provider lacks is then looked for in `parent`, which may be null.
  void Init(const IAtlasProvider* parent) { _parent = parent; }

  /// Calls back once, when the provider next finishes loading.
  void WhenReady(Engine::Handler<> callback) { _whenReady.Add(std::move(callback)); }

  void RegisterAtlas(Assets::AtlasAsset& atlasAsset) override;
  std::shared_ptr<Engine::Atlas> GetAtlas(const std::string& atlasName) const override;
  std::shared_ptr<Engine::TextSprites> GetTextSpriteAsset(
      const std::string& spriteAssetName) const override;

 protected:
  AtlasProvider();

  void ParseLoader(IAssetLoader& loader) override;

 private:
  friend AtlasProvider& Engine::Global<AtlasProvider>();

  const IAtlasProvider* _parent = nullptr;
  Engine::Event<> _whenReady;
  std::map<std::string, std::shared_ptr<Engine::Atlas>> _atlases;
  std::map<std::string, std::shared_ptr<Engine::TextSprites>> _textSprites;
};

/// Loads the registered bundles, one after another, and keeps their object templates. Of two with
/// one name, the first stays.
class TemplatesProvider : public AssetsQueueLoader {
 public:
  TemplatesProvider() : AssetsQueueLoader(false, DEBUG_NAME) {}

  static TemplatesProvider& Instance() { return Engine::Global<TemplatesProvider>(); }

  // There is nothing to prepare.
  void Init() {}
  void InitM3() {}

  void RegisterBundle(Assets::BundleAsset& bundle);
  bool IsObjectLoaded(const std::string& templateName) const {
    return _templates.contains(templateName);
  }

 protected:
  void ParseLoader(IAssetLoader& loader) override;

 private:
  std::map<std::string, std::shared_ptr<Engine::ObjectTemplate>> _templates;
};

}  // namespace Game::Core::Service
