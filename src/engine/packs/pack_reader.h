#pragma once

#include "engine/files/zip_archive.h"
#include "engine/packs/packed_objects.h"

namespace Engine {

/// Makes the objects of a pack, in archive order. Each is named after its file, without folder or
/// extension; other files are passed over. Any thread may call it. A fault is a
/// `std::runtime_error` that names the file.
///
///     .png, .jpg  a PackedImage
///     .atlas      an Atlas: {"tag": "icons", "sprites": [{"name": "coin", "image": "coin.png"}]},
///                 whose tag defaults to its name
///     .glyphs     TextSprites: {"sprites": [...]}
///     .template   an ObjectTemplate: {"size": [64, 64], "offset": [0, 0], "image": "coin.png",
///                 "children": [{"name": "Star", "atlas": "icons", "sprite": "star"}]}
PackedObjects ReadPack(const ZipArchive& archive);

}  // namespace Engine
