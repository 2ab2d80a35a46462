#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/levels/downloadable_picture.h"
#include "content/levels/picture_data.h"
#include "data/model/static_object.h"
#include "engine/tasks/routines.h"
#include "framework/promise/deferred.h"

namespace Game::Data::Pictures {

/// One picture of a level, and the loader that turns its files into sprites.
class Picture : public Generated<Picture, StaticObject> {
 public:
  using DataPointer = std::shared_ptr<const Veldra::Gameplay::PictureData>;

  /// What all the images of one picture may take in memory, in bytes.
  static constexpr std::size_t MAX_DECODED_SIZE = std::size_t{256} << 20U;

  static constexpr std::string_view CLASS_ID = "picture";
  static void Describe(Fields<Picture>& fields) {
    fields.Key("picture_data_json", &Picture::_pictureDataJson);
  }
  using Generated::Generated;

  Content::ContentFile* PictureDataJson() const { return _pictureDataJson; }

  /// Loads the picture, first fetching its bundle if need be; one that is still in memory resolves
  /// at once. Requests made meanwhile share the load. A failure is logged and rejects the promise,
  /// and the next request tries again.
  Veldra::Core::IPromise<DataPointer> GetData();

  /// Does nothing: the `PictureCache` decides when a picture's memory is released.
  void Dispose() {}

 private:
  Engine::Task<> RunLoad(Veldra::Core::Deferred<DataPointer> outcome);
  Engine::Task<> ReadDocument();
  Engine::Task<DataPointer> LoadSprites();

  Content::ContentFile* _pictureDataJson = nullptr;

  std::unique_ptr<PictureDocument> _downloadablePictureData;
  DataPointer::weak_type _pictureData;
  std::optional<Veldra::Core::IPromise<DataPointer>> _loading;
  Engine::Routines _routines{"Picture"};
};

}  // namespace Game::Data::Pictures
