#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/app_info.h"
#include "engine/files/files.h"
#include "support/temp_folder.h"

namespace Testing {

/// A copy of the build's assets folder, for a test to change.
class EditedAssets : public TempFolder {
 public:
  EditedAssets() {
    std::filesystem::copy(Engine::DefaultAssetsPath(), Path(),
                          std::filesystem::copy_options::recursive);
  }

  /// Replaces every `from` in a file, which must have one.
  void Replace(const std::filesystem::path& file, std::string_view from,
               std::string_view to) const {
    std::string text = Engine::ReadFile(*this / file);
    auto place = text.find(from);
    if (place == std::string::npos)
      throw std::invalid_argument(file.string() + " has no such text");
    for (; place != std::string::npos; place = text.find(from, place + to.size())) {
      text.replace(place, from.size(), to);
    }
    Engine::WriteFile(*this / file, text);
  }

  /// Adds a game data file, read after the shipped ones.
  void AddGameData(const std::string& name, std::string_view xml) const {
    Replace("Config/settings.xml", "<file>game.xml</file>",
            "<file>game.xml</file><file>" + name + "</file>");
    Engine::WriteFile(*this / "Config" / name, xml);
  }
};

}  // namespace Testing
