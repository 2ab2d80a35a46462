/*
 * Matches atlases with the engine's requests for them by tag, whichever comes first. Registering a
 * bundle stores its atlases and answers the requests parked under their tags, while a request for
 * a stored tag is answered within the call itself. Tags are also recorded per bundle, so that
 * unregistering drops what that bundle brought.
 */
#include "content/assets/loading/sprite_atlases_service.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Game::Core::Service {

SpriteAtlasesService::SpriteAtlasesService() {
  Engine::AtlasRequests::Instance().Requested.Add(this, &SpriteAtlasesService::OnAtlasRequested);
}

void SpriteAtlasesService::RegisterBundleAtlases(const std::shared_ptr<IBundle>& bundle) {
  const auto atlases = bundle->LoadAllAssets<Engine::Atlas>();
  RegisterAtlases(atlases);
  for (const auto& atlas : atlases) _bundleTags[bundle].push_back(atlas->Tag());
}

void SpriteAtlasesService::UnregisterBundleAtlases(const std::shared_ptr<IBundle>& bundle) {
  // Extracting removes the record as it is read, so a second call, or one for a bundle that
  // brought no atlases, does nothing.
  if (const auto record = _bundleTags.extract(bundle)) {
    for (const auto& tag : record.mapped()) _loadedAtlases.erase(tag);
  }
}

void SpriteAtlasesService::RegisterAtlases(
    const std::vector<std::shared_ptr<Engine::Atlas>>& atlases) {
  for (const auto& atlas : atlases) {
    if (!_loadedAtlases.try_emplace(atlas->Tag(), atlas).second) {
      throw std::logic_error(fmt::format(
          R"(An element with key "{}" already exists in the dictionary)", atlas->Tag()));
    }
    // The atlas is stored and its requests are off the waiting map before any callback runs, so a
    // callback that asks for the same tag is answered at once.
    if (const auto waiting = _waitingRequests.extract(atlas->Tag())) {
      for (const auto& request : waiting.mapped()) request.ProvideAtlas(atlas);
    }
  }
}

void SpriteAtlasesService::OnAtlasRequested(const std::string& tag, const Delivery& callback) {
  if (const auto loaded = _loadedAtlases.find(tag); loaded != _loadedAtlases.end()) {
    callback(loaded->second);
  } else {
    PutInWait(tag, callback);
  }
}

void SpriteAtlasesService::PutInWait(const std::string& tag, const Delivery& callback) {
  _waitingRequests[tag].push_back({callback});
}

}  // namespace Game::Core::Service
