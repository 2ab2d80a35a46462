#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Baker {

/// The scenes of one level pack, in the order of play.
struct Pack {
  std::string name;
  std::vector<std::string> scenes;
};

/// Reads lines of "[pack]" and of scene names; blank lines and those starting with "#" are skipped.
std::vector<Pack> ParseCatalogue(const std::string& text);

/// The game-data document that declares each pack's level list, with the levels, pictures and
/// bundles behind it. The bundle of every scene must already be in `contentFolder`.
std::string LevelGameData(const std::vector<Pack>& packs,
                          const std::filesystem::path& contentFolder);

}  // namespace Baker
