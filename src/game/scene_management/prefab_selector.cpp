/*
 * Picks one of two templates by the screen's shape and puts an instance of it beside the
 * selector's own object, which is then destroyed.
 */
#include "game/scene_management/prefab_selector.h"

#include "engine/display/screen.h"

namespace Veldra::SceneManagement {

const Prefab& PrefabSelector::SelectPrefab() const {
  return Engine::Screen::Aspect() > TABLET_ASPECT ? _tabletPrefab : _mobilePrefab;
}

Engine::SceneObject& PrefabSelector::GetInstance(std::string& name) {
  const Prefab& prefab = SelectPrefab();
  auto& instance = Object().Parent()->Instantiate(prefab.name, prefab.build);
  Object().Destroy();
  // "Menu_Tablet" gives "Menu"; without an underscore `find` returns npos and the whole name is
  // kept.
  name = prefab.name.substr(0, prefab.name.find('_'));
  return instance;
}

void PrefabSelector::OnCreated() {
  if (_autoInstantiate) GetInstance();
}

}  // namespace Veldra::SceneManagement
