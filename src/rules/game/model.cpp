/*
 * Creates the user together with the model and at once registers it with the global manifest.
 */
#include "rules/game/model.h"

#include "data/model/game_data_manifest.h"
#include "engine/core/global.h"
#include "rules/user/user.h"

namespace Game::Core::Model {

Model::Model() : _user(std::make_unique<Data::User::UserModel>()) {
  Data::GameDataManifest::Manifest().SetApplicationUser(*_user);
}

// Defined here because `unique_ptr` needs the complete `UserModel` to delete it.
Model::~Model() = default;

Model& Model::Instance() { return Engine::Global<Model>(); }

}  // namespace Game::Core::Model
