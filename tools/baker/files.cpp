/*
 * Reads and writes whole files as raw bytes; a write goes to a temporary neighbour that is renamed
 * into place at the end.
 */
#include "baker/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Baker {

std::string ReadFile(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void CreateFolderOf(const std::filesystem::path& file) {
  // A bare file name has no parent until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  CreateFolderOf(path);
  const std::filesystem::path partial = path.string() + ".partial";
  std::ofstream file(partial, std::ios::binary);
  file << bytes;
  file.close();
  // Closing flushes the last bytes, so this check also catches a failed open or a full disk before
  // the rename replaces the old file.
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(partial, path);
}

}  // namespace Baker
