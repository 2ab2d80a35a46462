#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scenes.h"
#include "rules/game/game_data.h"
#include "rules/rules_xml.h"
#include "support/player.h"
#include "support/rules_fixture.h"

namespace Testing {

/// An empty screen with the rules behind it, for trying components outside the game's own scenes.
class GameStage : public RulesFixture {
 protected:
  /// Loads root objects, of which "game" becomes the game data.
  static void LoadGame(const std::string& rootObjects) {
    LoadGameData(rootObjects);
    Game::Core::Model::Model::Instance().SetGame(&Find<Game::Data::Common::GameData>("game"));
  }

  /// Builds an object, and lets it have its first frame.
  Engine::SceneObject& Build(std::string name, const Engine::Template& build) {
    auto& object = Engine::Scenes::Instance().Active().Instantiate(std::move(name), build);
    _app.Step();
    return object;
  }

  Engine::Handler<> Note(std::string entry) {
    return [this, entry = std::move(entry)] { _diary.push_back(entry); };
  }
  /// The entries since the last time it was read.
  std::vector<std::string> ReadDiary() { return std::exchange(_diary, {}); }

  Player _player{_app};

 private:
  std::vector<std::string> _diary;
};

MATCHER_P(IsAt, point, "") { return Distance(arg, point) < 0.5F; }

}  // namespace Testing
