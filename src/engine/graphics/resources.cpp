#include "engine/graphics/resources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/app_info.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/graphics/image_codec.h"
#include "engine/tasks/background.h"

namespace Engine {
namespace {

constexpr std::array SPRITE_EXTENSIONS{".png", ".jpg", ".svg"};

/// A picture file that is being read and decoded on a worker, ahead of its first use.
struct Decoding {
  std::filesystem::path file;
  std::future<Bitmap> bitmap;
  /// Settles on the main loop once the worker is done.
  Future<> decoded;
};

struct LoadedSprites {
  std::map<std::string, std::weak_ptr<Sprite>> byPath;
  std::map<std::string, Decoding, std::less<>> decoding;
};

std::optional<std::filesystem::path> FindSpriteFile(std::string_view path) {
  for (const char* extension : SPRITE_EXTENSIONS) {
    auto file = (AppInfo::Current().assetsPath / path).concat(extension);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

std::shared_ptr<Sprite> NamedSprite(std::shared_ptr<Sprite> sprite,
                                    const std::filesystem::path& file) {
  sprite->SetName(file.stem().string());
  return sprite;
}

std::shared_ptr<Sprite> ReadSprite(const std::filesystem::path& file) {
  std::string bytes = ReadFile(file);
  return NamedSprite(file.extension() == ".svg"
                         ? Sprite::FromSvg(std::move(bytes))
                         : std::make_shared<Sprite>(std::make_shared<Texture>(DecodeImage(bytes))),
                     file);
}

/// Waits for the worker if the sprite was preloaded, so that a failure surfaces here as it would
/// have without the preload.
std::shared_ptr<Sprite> FindSprite(std::string_view path) {
  auto& decoding = Global<LoadedSprites>().decoding;
  if (const auto preloaded = decoding.find(path); preloaded != decoding.end()) {
    Decoding taken = std::move(preloaded->second);
    decoding.erase(preloaded);
    return NamedSprite(std::make_shared<Sprite>(std::make_shared<Texture>(taken.bitmap.get())),
                       taken.file);
  }
  const auto file = FindSpriteFile(path);
  return file ? ReadSprite(*file) : nullptr;
}

}  // namespace

std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
  if (!StaysInside(path)) return nullptr;
  auto& loaded = Global<LoadedSprites>().byPath[std::string(path)];
  auto sprite = loaded.lock();
  if (!sprite) Guarded(path, [&] { loaded = sprite = FindSprite(path); });
  return sprite;
}

void PreloadSprite(std::string_view path) {
  if (!StaysInside(path)) return;
  auto& sprites = Global<LoadedSprites>();
  if (!sprites.byPath[std::string(path)].expired() || sprites.decoding.contains(path)) return;
  auto file = FindSpriteFile(path);
  // An SVG is drawn at the size it is shown at, which is known only once it is laid out.
  if (!file || file->extension() == ".svg") return;
  auto decode = std::make_shared<std::packaged_task<Bitmap()>>(
      [file = *file] { return DecodeImage(ReadFile(file)); });
  const Future<> decoded;
  sprites.decoding.emplace(path, Decoding{std::move(*file), decode->get_future(), decoded});
  Detail::Enqueue([decode] { (*decode)(); }, [decoded] { decoded.Resolve(); });
}

Future<> SpriteDecoded(std::string_view path) {
  PreloadSprite(path);
  const auto& decoding = Global<LoadedSprites>().decoding;
  if (const auto preloaded = decoding.find(path); preloaded != decoding.end()) {
    return preloaded->second.decoded;
  }
  Future<> done;
  done.Resolve();
  return done;
}

Future<std::shared_ptr<Texture>> DecodeTexture(std::string bytes) {
  return InBackground(
      [bytes = std::move(bytes)] { return std::make_shared<Texture>(DecodeImage(bytes)); });
}

}  // namespace Engine
