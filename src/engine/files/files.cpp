/*
 * Reads and writes files through an owned descriptor, turning failed system calls into
 * `std::system_error` with the path in the message. The free functions each open a short-lived
 * `File`, while `FileWriter` holds one across calls, so its `Finish` must come last: a later write
 * would meet a closed descriptor. `File::Close` reports an error, whereas the destructor, which
 * serves reads and unwinding, closes silently.
 */
#include "engine/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

constexpr int WRITE_FLAGS = O_WRONLY | O_CREAT | O_TRUNC;
constexpr mode_t FILE_MODE = 0666;
constexpr std::size_t READ_CHUNK = 65536;

}  // namespace

/// An open file whose every failure is an exception.
class File {
 public:
  File(std::filesystem::path path, int flags)
      : _path(std::move(path)), _descriptor(::open(_path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {
    if (_descriptor < 0) Fail("open");
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (_descriptor >= 0) ::close(_descriptor);
  }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, READ_CHUNK> chunk;
    // An interrupted read gives -1, which is not zero, so the loop tries again; only 0, the end of
    // the file, stops it.
    while (const auto count = ::read(_descriptor, chunk.data(), chunk.size())) {
      if (count < 0 && errno != EINTR) Fail("read");
      if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
  }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const auto count = ::write(_descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write");
      // The system may take fewer bytes than offered: if it takes 6 of 10, the last 4 go round
      // again.
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void Sync() const {
    if (::fsync(_descriptor) != 0) Fail("sync");
  }

  void Close() {
    // The descriptor is given up before the result is known, so that the destructor cannot close
    // it again if this throws.
    if (::close(std::exchange(_descriptor, -1)) != 0) Fail("close");
  }

 private:
  [[noreturn]] void Fail(std::string_view verb) const {
    // Kept first, as building the message may change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(),
                            "Cannot " + std::string(verb) + " " + _path.string());
  }

  std::filesystem::path _path;
  int _descriptor;
};

namespace {

void CreateFoldersOf(const std::filesystem::path& path) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
}

bool Holds(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  if (std::filesystem::file_size(path, error) != bytes.size() || error) return false;
  try {
    return File(path, O_RDONLY).ReadAll() == bytes;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) { return File(path, O_RDONLY).ReadAll(); }

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  CreateFoldersOf(path);
  File file(path, WRITE_FLAGS);
  file.Write(bytes);
  file.Close();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  // Writing again what is there would only wait for the disk: saves often change nothing.
  if (Holds(path, bytes)) return;
  CreateFoldersOf(path);
  const auto beside = std::filesystem::path(path) += REPLACEMENT_SUFFIX;
  try {
    File file(beside, WRITE_FLAGS);
    file.Write(bytes);
    // The bytes must be on the disk before the rename, or a power cut could leave the name leading
    // to an unfinished file.
    file.Sync();
    file.Close();
    std::filesystem::rename(beside, path);
  } catch (const std::system_error&) {
    // The removal reports through a code, so that the error rethrown is the one that led here.
    std::error_code ignored;
    std::filesystem::remove(beside, ignored);
    throw;
  }
}

void SyncToDisk(const std::filesystem::path& path) { File(path, O_RDONLY).Sync(); }

FileWriter::FileWriter(const std::filesystem::path& path)
    : _file(std::make_unique<File>(path, WRITE_FLAGS)) {}

FileWriter::~FileWriter() = default;

void FileWriter::Write(std::string_view bytes) { _file->Write(bytes); }

void FileWriter::Finish() {
  _file->Sync();
  _file->Close();
}

bool IsDiskRefusal(std::error_code code) {
  constexpr std::array REFUSALS{ENOSPC, EDQUOT, EFBIG, EROFS, EACCES, EPERM};
  return std::ranges::find(REFUSALS, code.value()) != REFUSALS.end();
}

// Whole components are compared, so "a..b" passes, while "a/../b" does not, though it leads back
// inside. An empty path passes.
bool StaysInside(const std::filesystem::path& path) {
  return path.is_relative() &&
         std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

}  // namespace Engine
