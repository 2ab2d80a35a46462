#pragma once

#include <filesystem>
#include <string>

#include "baker/level.h"

namespace Baker {

/// Writes the zip that the game unpacks: the background and, for each picture, its document and
/// patches. The same level always gives the same bytes, since their CRC-32 names the bundle.
void WriteBundle(const Level& level, const std::filesystem::path& path);

/// Where in a bundle the document of the picture with this letter is.
std::string PictureDocumentName(char picture);

/// What the game data must say about a finished bundle.
struct BundleSummary {
  /// The CRC-32, as eight lower-case hexadecimal digits.
  std::string hash;
  /// The letter of each picture in it.
  std::string pictures;
};

BundleSummary SummariseBundle(const std::filesystem::path& path);

}  // namespace Baker
