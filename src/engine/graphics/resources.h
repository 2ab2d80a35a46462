#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/tasks/future.h"

namespace Engine {

/// The sprite of a PNG, JPEG or SVG file that ships with the build, or null if there is none.
/// `path` is relative to the assets folder, cannot leave it, and has no extension:
/// "ui/icons/pause". Callers share one sprite for as long as any of them holds it.
std::shared_ptr<Sprite> LoadSprite(std::string_view path);

/// Starts reading and decoding the PNG or JPEG file of `LoadSprite(path)` on a worker thread, so
/// that the sprite is ready, or nearly, when it is first loaded. Its errors are reported then.
void PreloadSprite(std::string_view path);

/// Settles once `LoadSprite(path)` can return without waiting for a worker: when the preload that
/// this starts, or one that was running, has ended. An SVG drawing or a missing file has nothing to
/// wait for.
Future<> SpriteDecoded(std::string_view path);

/// Decodes a PNG or JPEG file's bytes on a worker thread. It fails with `ImageError`.
Future<std::shared_ptr<Texture>> DecodeTexture(std::string bytes);

}  // namespace Engine
