#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/image.h"
#include "baker/scene.h"

namespace Baker {

/// What the game lays over the background to show one difference; its box is also the tap area.
struct Patch {
  Box box;
  Image image;
  std::string label;
};

/// A scene rendered for play: one background, and the patches of each picture made from it.
struct Level {
  static constexpr int WIDTH = 1200;
  static constexpr int HEIGHT = 800;

  Image background;
  /// By the picture's letter, each in document order.
  std::map<char, std::vector<Patch>> pictures;
  /// Everything that would make the level unfair, a line each. Only a level with none may ship.
  std::vector<std::string> faults;
};

Level CutLevel(Scene& scene);

/// The background beside a picture as the game will show it, with the tap areas outlined.
Image Preview(const Image& background, const std::vector<Patch>& patches);

}  // namespace Baker
