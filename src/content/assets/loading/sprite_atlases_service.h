#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/loading/bundle.h"
#include "framework/services/service.h"

namespace Game::Core::Service {

/// Answers the engine's requests for atlases: at once if a loaded bundle has brought the atlas,
/// and otherwise when one does.
class SpriteAtlasesService : public IService {
 public:
  SpriteAtlasesService();

  bool AtlasIsLoaded(const std::string& key) const { return _loadedAtlases.contains(key); }

  /// An atlas whose tag is taken is an exception.
  void RegisterBundleAtlases(const std::shared_ptr<IBundle>& bundle);
  void UnregisterBundleAtlases(const std::shared_ptr<IBundle>& bundle);

 private:
  using Delivery = Engine::AtlasRequests::Delivery;

  /// A request that came before its atlas.
  struct WaitingAtlasRequest {
    Delivery callback;

    void ProvideAtlas(const std::shared_ptr<Engine::Atlas>& atlas) const { callback(atlas); }
  };

  void RegisterAtlases(const std::vector<std::shared_ptr<Engine::Atlas>>& atlases);
  void OnAtlasRequested(const std::string& tag, const Delivery& callback);
  void PutInWait(const std::string& tag, const Delivery& callback);

  std::map<std::string, std::shared_ptr<Engine::Atlas>> _loadedAtlases;
  std::map<std::string, std::vector<WaitingAtlasRequest>> _waitingRequests;
  std::map<std::shared_ptr<IBundle>, std::vector<std::string>> _bundleTags;
};

}  // namespace Game::Core::Service
