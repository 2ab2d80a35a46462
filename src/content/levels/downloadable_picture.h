#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/bundles/content_bundle.h"
#include "data/serial/document.h"

namespace Engine {
class Sprite;
}

namespace Game::Data::Pictures {

/// An image file of a picture.
class DownloadableSprite : public Generated<DownloadableSprite, Content::ContentFile> {
 public:
  static constexpr std::string_view CLASS_ID = "downloadable_sprite";

  /// The image, decoded off the main thread. Callers share one sprite while any of them holds it.
  Engine::Task<std::shared_ptr<Engine::Sprite>> Load(Engine::Handler<> error = {});

  /// Forgets the sprite, so that the next load decodes the file again.
  void Dispose() { _sprite.reset(); }

 private:
  std::weak_ptr<Engine::Sprite> _sprite;
};

/// The patch of one difference, with its number and its place; see `PictureDifference`.
class DownloadableDifference : public Generated<DownloadableDifference, DownloadableSprite> {
 public:
  static constexpr std::string_view CLASS_ID = "downloadable_difference";
  static void Describe(Fields<DownloadableDifference>& fields) {
    fields.Key("index", &DownloadableDifference::_index)
        .Key("x", &DownloadableDifference::_x)
        .Key("y", &DownloadableDifference::_y);
  }

  int Index() const { return _index; }
  int X() const { return _x; }
  int Y() const { return _y; }

 private:
  int _index = 0;
  int _x = 0;
  int _y = 0;
};

/// What a picture's JSON file says: the background and the differences.
class DownloadablePictureData : public Generated<DownloadablePictureData> {
 public:
  static constexpr std::string_view CLASS_ID = "downloadable_picture_data";
  static void Describe(Fields<DownloadablePictureData>& fields) {
    fields.Key("bundle", &DownloadablePictureData::_bundle)
        .Key("bg", &DownloadablePictureData::_bg)
        .Key("differences", &DownloadablePictureData::differences);
  }

  std::vector<DownloadableDifference*> differences;

  Content::ContentBundle* Bundle() const { return _bundle; }
  void SetBundle(Content::ContentBundle* bundle) { _bundle = bundle; }
  DownloadableSprite* Bg() const { return _bg; }

  /// Hands the bundle on to every image. Throws `DataError` unless there is a background and the
  /// differences are numbered from 1 to their count, each number once.
  void ReadPost() override;

 private:
  Content::ContentBundle* _bundle = nullptr;
  DownloadableSprite* _bg = nullptr;
};

/// A picture's JSON file once it is read. It owns the objects of the file, so a file that is
/// refused leaves nothing behind, and passes their links on to the game data.
class PictureDocument : public Core::Serial::Basic::DefaultDocument {
 public:
  /// The images are those of `bundle`, whichever bundle the text names. Throws `DataError`.
  PictureDocument(std::string_view json, Content::ContentBundle* bundle);

  const DownloadablePictureData& Root() const { return _root; }

  Value GetObjectById(const std::string& id) override;

 private:
  DownloadablePictureData _root;
};

}  // namespace Game::Data::Pictures
