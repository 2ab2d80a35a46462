#pragma once

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"

namespace Veldra::SceneManagement {

/// A template, with the name that its instances get.
struct Prefab {
  std::string name;
  Engine::Template build;
};

/// Replaces its own object with the phone or the tablet variant of a template.
class PrefabSelector : public Engine::Component {
 public:
  /// A screen wider than this, in width over height, is a tablet's.
  static constexpr float TABLET_ASPECT = 0.59375F;

  PrefabSelector(Prefab mobilePrefab, Prefab tabletPrefab, bool autoInstantiate = false)
      : _mobilePrefab(std::move(mobilePrefab)),
        _tabletPrefab(std::move(tabletPrefab)),
        _autoInstantiate(autoInstantiate) {}

  const Prefab& SelectPrefab() const;
  /// Sets `name` to the variant's name up to its first underscore.
  Engine::SceneObject& GetInstance(std::string& name);
  Engine::SceneObject& GetInstance() { return GetInstance(_name); }

 private:
  void OnCreated() override;

  Prefab _mobilePrefab;
  Prefab _tabletPrefab;
  bool _autoInstantiate;
  std::string _name;
};

}  // namespace Veldra::SceneManagement
