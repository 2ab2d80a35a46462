#include "support/bad_disk.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/files/files.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// Takes away, or gives back, root's power to ignore permissions.
void SetOverridesPermissions(bool overrides) {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
  ::syscall(SYS_capget, &header, powers.data());
  powers[0].effective = powers[0].permitted & ~(overrides ? 0U : 1U << CAP_DAC_OVERRIDE);
  ::syscall(SYS_capset, &header, powers.data());
}

void ChangeWritePermission(const fs::path& folder, fs::perm_options change) {
  fs::permissions(folder, fs::perms::owner_write, change);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry, fs::perms::owner_write, change);
  }
}

}  // namespace

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &_before);
  const rlimit limit{bytes, _before.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &_before); }

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
  ChangeWritePermission(_folder, fs::perm_options::remove);
  SetOverridesPermissions(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
  SetOverridesPermissions(true);
  ChangeWritePermission(_folder, fs::perm_options::add);
}

HeldFile::HeldFile(fs::path path) : _path(std::move(path)), _text(Engine::ReadFile(_path)) {
  fs::remove(_path);
  if (::mkfifo(_path.c_str(), S_IRUSR | S_IWUSR) != 0) {
    throw std::runtime_error("Cannot hold " + _path.string());
  }
}

HeldFile::~HeldFile() {
  if (!_writer.joinable()) Release();
  // Stands in for a reader that never came, so that the writer is not waited for in vain.
  const int standIn = ::open(_path.c_str(), O_RDWR | O_CLOEXEC);
  _writer.join();
  if (standIn >= 0) ::close(standIn);
}

void HeldFile::Release() {
  // Opening a pipe to write waits for its reader, who may need frames that the test has yet to
  // run.
  _writer = std::jthread([path = _path, text = _text] {
    Engine::WriteFile(path, text);
    Engine::ReplaceFile(path, text);
  });
}

}  // namespace Testing
