/*
 * Loads bundles in queues and picks out the atlases, text sprites and templates in them, to be
 * found by name. Registering a descriptor adds a loader to the provider's queue. When a
 * BundleContentLoader's bundle is there, its ParseLoader calls Take to fetch the objects; the
 * provider's own ParseLoader then files them in its tables.
 */
#include "content/assets/loading/providers.h"

#include <stdexcept>

#include "content/assets/loading/bundle_loaders.h"
#include "data/serial/errors.h"
#include "engine/core/log.h"

namespace Game::Core::Service {
namespace {

template <class T>
using ByName = std::map<std::string, std::shared_ptr<T>>;

template <class T>
void Store(ByName<T>& table, const std::shared_ptr<T>& object) {
  // A null object, as a LoadedBundle gives for a missing name, is passed over. A later object with
  // the same name replaces the earlier one.
  if (object) table[object->Name()] = object;
}

template <class T>
std::shared_ptr<T> FindLoaded(const ByName<T>& table, const std::string& name) {
  const auto found = table.find(name);
  // An object that has been released counts as missing, so the caller goes on to ask the parent.
  return found == table.end() || found->second->Released() ? nullptr : found->second;
}

}  // namespace

BundleContentLoader::BundleContentLoader(Assets::Asset& asset, Assets::BundleAsset* bundle)
    : AssetsQueueLoader(true, DEBUG_NAME), _asset(asset) {
  Add(LoadAssetBundleFactory::GetAssetBundleLoader(Serial::Required(bundle, "An asset's bundle")));
}

void BundleContentLoader::ParseLoader(IAssetLoader& loader) {
  AssetsQueueLoader::ParseLoader(loader);
  // Data() is used unchecked, so the loader must have its bundle by now.
  Take(*loader.Data());
}

void AtlasLoader::Take(const IBundle& bundle) {
  _atlas = bundle.LoadAsset<Engine::Atlas>(_atlasAsset.AtlasName().value_or(""));
}

void TextSpriteAssetLoader::Take(const IBundle& bundle) {
  _spriteAsset = bundle.LoadAsset<Engine::TextSprites>(_textSpriteAsset.AtlasName().value_or(""));
}

void TemplateLoader::Take(const IBundle& bundle) {
  _templates = bundle.LoadAllAssets<Engine::ObjectTemplate>();
}

std::shared_ptr<IAssetLoader> LoadersFactory::GetLoader(Assets::Asset& asset) {
  const std::type_info& type = typeid(asset);
  // Classes are compared exactly: any other class derived from AtlasAsset ends in the exception
  // below.
  if (type == typeid(Assets::AtlasAsset) || type == typeid(Assets::StaticAtlasAsset)) {
    return std::make_shared<AtlasLoader>(dynamic_cast<Assets::AtlasAsset&>(asset));
  }
  if (type == typeid(Assets::TextSpriteAsset)) {
    return std::make_shared<TextSpriteAssetLoader>(dynamic_cast<Assets::TextSpriteAsset&>(asset));
  }
  throw std::invalid_argument(fmt::format("Can't get loader for type {}", Engine::TypeName(type)));
}

AtlasProvider::AtlasProvider() : AssetsQueueLoader(true, DEBUG_NAME) {
  // The handler is emptied before it runs, so it is called once, and one that it sets anew is kept
  // for the next time.
  EventReady.Add([this](IAssetLoader& /*self*/) { std::exchange(_whenReady, {})(); });
}

void AtlasProvider::RegisterAtlas(Assets::AtlasAsset& atlasAsset) {
  Add(LoadersFactory::GetLoader(atlasAsset));
}

std::shared_ptr<Engine::Atlas> AtlasProvider::GetAtlas(const std::string& atlasName) const {
  // The provider's own atlas hides one of the same name further up; the search climbs parent by
  // parent and gives null at the top.
  if (auto own = FindLoaded(_atlases, atlasName)) return own;
  return _parent ? _parent->GetAtlas(atlasName) : nullptr;
}

std::shared_ptr<Engine::TextSprites> AtlasProvider::GetTextSpriteAsset(
    const std::string& spriteAssetName) const {
  if (auto own = FindLoaded(_textSprites, spriteAssetName)) return own;
  return _parent ? _parent->GetTextSpriteAsset(spriteAssetName) : nullptr;
}

void AtlasProvider::ParseLoader(IAssetLoader& loader) {
  AssetsQueueLoader::ParseLoader(loader);
  if (const auto* atlas = dynamic_cast<AtlasLoader*>(&loader)) {
    Store(_atlases, atlas->Atlas());
  } else if (const auto* text = dynamic_cast<TextSpriteAssetLoader*>(&loader)) {
    Store(_textSprites, text->SpriteAsset());
  }
}

void TemplatesProvider::RegisterBundle(Assets::BundleAsset& bundle) {
  Add(std::make_shared<TemplateLoader>(bundle));
}

void TemplatesProvider::ParseLoader(IAssetLoader& loader) {
  AssetsQueueLoader::ParseLoader(loader);
  // The reference cast throws std::bad_cast for any other loader, so only TemplateLoader objects
  // may be added to this queue.
  for (const auto& loaded : dynamic_cast<TemplateLoader&>(loader).Templates()) {
    // The first template of a name stays, unlike in Store: if two bundles both hold "Button", the
    // one parsed first is kept.
    _templates.try_emplace(loaded->Name(), loaded);
  }
}

}  // namespace Game::Core::Service
