#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>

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

/// Until it is released, the one who reads the file waits for it, as on a slow disk. The file must
/// exist, and is small enough to fit in a pipe, which it is meanwhile.
class HeldFile {
 public:
  explicit HeldFile(std::filesystem::path path);
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile();

  /// Hands the file's text to its reader, now or when it comes, and puts the file back.
  void Release();

 private:
  std::filesystem::path _path;
  std::string _text;
  std::jthread _writer;
};

}  // namespace Testing
