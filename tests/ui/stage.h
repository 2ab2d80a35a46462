#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scenes.h"
#include "support/player.h"
#include "support/test_app.h"

namespace Testing {

/// An empty screen to build on, a player in front of it, and a diary of what was called.
class Stage : public testing::Test {
 protected:
  static Engine::SceneObject& Build(std::string name, const Engine::Template& build) {
    return Engine::Scenes::Instance().Active().Instantiate(std::move(name), build);
  }

  Engine::Handler<> Note(std::string entry) {
    return [this, entry = std::move(entry)] { _diary.push_back(entry); };
  }
  /// The entries since the last time it was read.
  std::vector<std::string> ReadDiary() { return std::exchange(_diary, {}); }

  TestApp app;
  Player player{app};

 private:
  std::vector<std::string> _diary;
};

}  // namespace Testing
