#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <filesystem>

namespace Testing {

/// While it lives, writes fail past the given size of file, as they do on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes);
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit();

 private:
  rlimit _before{};
};

/// While it lives, nothing in the folder can be changed. For root, that holds on this thread and
/// on those that it starts from now on.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder);
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder();

 private:
  std::filesystem::path _folder;
};

}  // namespace Testing
