#pragma once

#include <memory>

namespace Game::Data::Common {
class GameData;
}
namespace Game::Data::User {
class UserModel;
}

namespace Game::Core::Model {

/// The root of the running game's state: the application's user and the root of the game data.
class Model {
 public:
  Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  ~Model();

  static Model& Instance();

  Data::User::UserModel& User() const { return *_user; }

  /// Null until the configuration has been loaded.
  Data::Common::GameData* Game() const { return _game; }
  void SetGame(Data::Common::GameData* game) { _game = game; }

 private:
  std::unique_ptr<Data::User::UserModel> _user;
  Data::Common::GameData* _game = nullptr;
};

}  // namespace Game::Core::Model
