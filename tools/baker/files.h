#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Baker {

std::string ReadFile(const std::filesystem::path& path);

void CreateFolderOf(const std::filesystem::path& file);

/// Creates missing folders, and never leaves half a file for the next build to take as finished.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Baker
