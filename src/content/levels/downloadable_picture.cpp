/*
 * Reads a picture's JSON into a checked document and loads its images on demand. The document's
 * constructor fills the root, sets its bundle and then runs the root's check, which hands that
 * bundle to the background and the differences. Each image keeps only a weak reference to its
 * sprite, so it is decoded again once no caller holds it.
 */
#include "content/levels/downloadable_picture.h"

#include <fmt/core.h>

#include <set>
#include <utility>

#include "data/model/game_data_manifest.h"
#include "data/serial/json/json_deserializer.h"
#include "engine/graphics/resources.h"

namespace Game::Data::Pictures {

Engine::Task<std::shared_ptr<Engine::Sprite>> DownloadableSprite::Load(Engine::Handler<> error) {
  if (auto sprite = _sprite.lock()) co_return sprite;

  std::string bytes = co_await ContentFile::Load(error);
  const auto decoding = Engine::DecodeTexture(std::move(bytes));
  const std::shared_ptr<Engine::Texture> texture = co_await decoding;
  texture->SetWrap(Engine::TextureWrap::Clamp);

  auto sprite = std::make_shared<Engine::Sprite>(texture);
  _sprite = sprite;
  co_return sprite;
}

void DownloadablePictureData::ReadPost() {
  Required(_bg, "The picture's \"bg\"").SetBundle(_bundle);

  std::set<int> seen;
  for (DownloadableDifference* difference : differences) {
    Required(difference, "A difference of the picture").SetBundle(_bundle);
    const int index = difference->Index();
    // With three differences, 1, 3, 2 passes, while 0, 4 or a second 2 throws.
    if (index < 1 || std::cmp_greater(index, differences.size()) || !seen.insert(index).second) {
      throw DataError(fmt::format("The differences must be numbered 1 to {}, each once: found {}",
                                  differences.size(), index));
    }
  }
}

PictureDocument::PictureDocument(std::string_view json, Content::ContentBundle* bundle) {
  Core::Serial::Json::JSONDeserializer reader;
  reader.SetManifest(GameDataManifest::Manifest());
  reader.SetDocument(*this);
  reader.Deserialize(json, _root);
  // Has to precede ReadPost, which copies this bundle to the images in place of one named in the
  // text.
  _root.SetBundle(bundle);
  _root.ReadPost();
}

Value PictureDocument::GetObjectById(const std::string& id) {
  return GameDataManifest::Manifest().Document().GetObjectById(id);
}

}  // namespace Game::Data::Pictures
