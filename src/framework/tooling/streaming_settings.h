#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Game::Core::Util::AssetsUtil {

/// Says, by the endings of their names, which asset bundles ship with the build and which do not.
class StreamingSettings {
 public:
  explicit StreamingSettings(const std::filesystem::path& file);

  /// A bundle's ".manifest" goes where the bundle does. A file on neither list is an exception.
  bool IsStreamed(const std::filesystem::path& file) const;

 private:
  std::vector<std::string> _streamingFiles;
  std::vector<std::string> _notStreamingFiles;
};

}  // namespace Game::Core::Util::AssetsUtil
