#include "engine/graphics/resources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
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

struct LoadedSprites {
  std::map<std::string, std::weak_ptr<Sprite>> byPath;
};

std::shared_ptr<Sprite> ReadSprite(const std::filesystem::path& file) {
  std::string bytes = ReadFile(file);
  auto sprite = file.extension() == ".svg"
                    ? Sprite::FromSvg(std::move(bytes))
                    : std::make_shared<Sprite>(std::make_shared<Texture>(DecodeImage(bytes)));
  sprite->SetName(file.stem().string());
  return sprite;
}

std::shared_ptr<Sprite> FindSprite(std::string_view path) {
  for (const char* extension : SPRITE_EXTENSIONS) {
    const auto file = (AppInfo::Current().assetsPath / path).concat(extension);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) return ReadSprite(file);
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
  if (!StaysInside(path)) return nullptr;
  auto& loaded = Global<LoadedSprites>().byPath[std::string(path)];
  auto sprite = loaded.lock();
  if (!sprite) Guarded(path, [&] { loaded = sprite = FindSprite(path); });
  return sprite;
}

Future<std::shared_ptr<Texture>> DecodeTexture(std::string bytes) {
  return InBackground(
      [bytes = std::move(bytes)] { return std::make_shared<Texture>(DecodeImage(bytes)); });
}

}  // namespace Engine
