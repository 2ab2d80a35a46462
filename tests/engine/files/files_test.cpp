/*
 * Checks that replacing a file either succeeds completely or leaves the old contents, and that
 * reads which cannot succeed throw. A limit on file size stands in for a full disk, and lasts only
 * as long as the limit object.
 */
#include "engine/files/files.h"

#include <gtest/gtest.h>

#include <iterator>
#include <system_error>

#include "support/bad_disk.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

TEST(FilesTest, AReplacementThatFailsAtAnyByteLeavesTheOldFileAndNothingElse) {
  const Testing::TempFolder folder;
  const auto path = folder / "deep/save";
  const std::string_view newer = "the new contents";
  ReplaceFile(path, "old");

  // The new text has 16 bytes, so room for 0 to 15 makes the write fail at each possible point.
  for (std::size_t room = 0; room < newer.size(); ++room) {
    const Testing::FileSizeLimit limit(room);
    EXPECT_THROW(ReplaceFile(path, newer), std::system_error);
    EXPECT_EQ(ReadFile(path), "old");
  }
  // The one entry is the save itself, so no failed attempt left a partial file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "deep"), {}), 1);

  ReplaceFile(path, newer);
  EXPECT_EQ(ReadFile(path), newer);
}

TEST(FilesTest, AReplacementWithWhatTheFileHoldsWritesNothing) {
  const Testing::TempFolder folder;
  const auto path = folder / "save";
  ReplaceFile(path, "the same");

  const Testing::FileSizeLimit noRoom(0);
  // With no room for a single byte, success proves that nothing was written.
  EXPECT_NO_THROW(ReplaceFile(path, "the same"));
  EXPECT_THROW(ReplaceFile(path, "the same, and more"), std::system_error);
  EXPECT_THROW(ReplaceFile(path, "other"), std::system_error);
  EXPECT_EQ(ReadFile(path), "the same");
}

TEST(FilesTest, ReadingWhatIsMissingOrAFolderThrows) {
  const Testing::TempFolder folder;
  EXPECT_THROW(ReadFile(folder / "missing"), std::system_error);
  EXPECT_THROW(ReadFile(folder.Path()), std::system_error);
}

}  // namespace
}  // namespace Engine
