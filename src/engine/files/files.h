#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// These throw `std::system_error`, naming the file, and may be called from any thread.

std::string ReadFile(const std::filesystem::path& path);

/// Writes a file in place, creating its folders. A crash may leave it cut short.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Writes a file so that, whatever happens meanwhile, it is wholly old or wholly new. Creates its
/// folders.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Engine
