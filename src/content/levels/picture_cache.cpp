/*
 * Orders shared pictures by use and trims the list from its old end after each use or budget
 * change.
 */
#include "content/levels/picture_cache.h"

#include "engine/core/global.h"

namespace Game::Data::Pictures {

using Veldra::Gameplay::PictureData;

PictureCache& PictureCache::Instance() { return Engine::Global<PictureCache>(); }

void PictureCache::Use(const std::shared_ptr<const PictureData>& picture) {
  // Without this, a picture used twice would be listed, and its size counted, twice.
  _pictures.remove(picture);
  _pictures.push_back(picture);
  Trim();
}

void PictureCache::SetBudget(std::size_t bytes) {
  _budget = bytes;
  Trim();
}

std::size_t PictureCache::SizeInBytes() const {
  std::size_t size = 0;
  for (const auto& picture : _pictures) size += picture->SizeInBytes();
  return size;
}

void PictureCache::Trim() {
  std::size_t size = SizeInBytes();
  auto picture = _pictures.begin();
  for (std::size_t left = _pictures.size(); left > ALWAYS_KEPT && size > _budget; --left) {
    // The list owns one reference, so a count of 2 means that somebody else holds the picture.
    const bool isHeld = picture->use_count() > 1 || (*picture)->Bg.use_count() > 1;
    if (isHeld) {
      ++picture;
    } else {
      size -= (*picture)->SizeInBytes();
      picture = _pictures.erase(picture);
    }
  }
}

}  // namespace Game::Data::Pictures
