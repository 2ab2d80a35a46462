#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

// These throw `std::system_error`, naming the file, and may be called from any thread.

std::string ReadFile(const std::filesystem::path& path);

/// Writes a file in place, creating its folders. A crash may leave it cut short.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// What `ReplaceFile` adds to a file's name for the new file that it writes beside it.
inline constexpr std::string_view REPLACEMENT_SUFFIX = ".new";

/// Writes a file so that, whatever happens meanwhile, it is wholly old or wholly new. Creates its
/// folders. A file that already holds these bytes is left as it is.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Flushes to the disk what was written to a file, or what was made, renamed or removed in a
/// folder, so that a power cut cannot undo it.
void SyncToDisk(const std::filesystem::path& path);

class File;

/// A new file, written piece by piece. `Finish` flushes it to the disk and closes it; until then a
/// crash may leave it cut short.
class FileWriter {
 public:
  /// Creates the file, or empties it. Its folder must exist.
  explicit FileWriter(const std::filesystem::path& path);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();

  void Write(std::string_view bytes);
  void Finish();

 private:
  std::unique_ptr<File> _file;
};

/// Whether a write failed because the disk is full or may not be written to, and so would fail
/// whatever was written.
bool IsDiskRefusal(std::error_code code);

/// Whether `path`, put after a folder, names something in that folder: it has no root and no "..".
bool StaysInside(const std::filesystem::path& path);

}  // namespace Engine
