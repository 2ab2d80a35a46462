/*
 * Adds up the texture sizes of the background and the patches, counting a shared texture at each
 * use.
 */
#include "content/levels/picture_data.h"

#include "engine/graphics/sprite.h"

namespace Veldra::Gameplay {

std::size_t PictureData::SizeInBytes() const {
  std::size_t size = Bg->GetTexture()->SizeInBytes();
  for (const auto& difference : Differences) size += difference.Sprite->GetTexture()->SizeInBytes();
  return size;
}

}  // namespace Veldra::Gameplay
