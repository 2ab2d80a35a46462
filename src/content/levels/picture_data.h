#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Veldra::Gameplay {

/// One difference of a picture: a patch that is drawn over the background at its own size.
struct PictureDifference {
  std::shared_ptr<Engine::Sprite> Sprite;
  /// A picture's differences are numbered from 1 to their count, each number once.
  int Index = 0;
  /// The patch's top left corner, in pixels from that of the background; y grows downwards.
  int X = 0;
  int Y = 0;
};

/// A picture ready for play. It stays in memory for at least as long as someone holds it.
struct PictureData {
  std::shared_ptr<Engine::Sprite> Bg;
  std::vector<PictureDifference> Differences;

  /// The memory that its pixels take.
  std::size_t SizeInBytes() const;
};

}  // namespace Veldra::Gameplay
