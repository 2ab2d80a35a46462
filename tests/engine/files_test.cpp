/*
 * Checks that replacing a file is all or nothing, by making writes fail at each length short of
 * the whole, and that reading a missing file or a folder throws.
 */
#include "engine/files/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <iterator>
#include <system_error>

#include "support/temp_folder.h"

namespace Engine {
namespace {

/// Makes writes fail past the given size of file, as they do on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default this signal ends the process; when it is ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &_before);
    // Only the soft limit drops, because an unprivileged process could not raise the hard one
    // again.
    const rlimit limit{bytes, _before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before{};
};

TEST(Files, AReplacementThatFailsAtAnyByteLeavesTheOldFileAndNothingElse) {
  const Testing::TempFolder folder;
  const auto path = folder / "deep/save";
  const std::string_view newer = "the new contents";
  ReplaceFile(path, "old");

  for (rlim_t room = 0; room < newer.size(); ++room) {
    const FileSizeLimit limit(room);
    EXPECT_THROW(ReplaceFile(path, newer), std::system_error);
    EXPECT_EQ(ReadFile(path), "old");
  }
  // A temporary file left by any of the 16 failures would be counted here.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "deep"), {}), 1);

  ReplaceFile(path, newer);
  EXPECT_EQ(ReadFile(path), newer);
}

TEST(Files, ReadingWhatIsMissingOrAFolderThrows) {
  const Testing::TempFolder folder;
  EXPECT_THROW(ReadFile(folder / "missing"), std::system_error);
  EXPECT_THROW(ReadFile(folder.Path()), std::system_error);
}

}  // namespace
}  // namespace Engine
