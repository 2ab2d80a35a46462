#include "engine/files/zip_archive.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/files/files.h"
#include "support/temp_folder.h"
#include "support/zip_writer.h"

namespace Engine {
namespace {

using Testing::MakeZip;

// Where the fields lie in an entry's record in the archive's directory.
constexpr std::size_t CHECKSUM_FIELD = 16;
constexpr std::size_t SIZE_FIELD = 24;

std::string Forged(std::size_t field, std::uint32_t value) {
  auto bytes = MakeZip({{"a", std::string(5000, 'x')}});
  std::memcpy(&bytes.at(bytes.find("PK\1\2") + field), &value, sizeof value);
  return bytes;
}

/// An archive of two entries of these names, even of the same one, which the library that writes
/// archives refuses.
std::string TwoNamed(const std::string& first, const std::string& second) {
  constexpr std::size_t LOCAL_NAME_FIELD = 30;
  constexpr std::size_t NAME_FIELD = 46;
  auto bytes = MakeZip({{first, "1"}, {std::string(second.size(), '_'), "2"}});
  const auto local = bytes.find("PK\3\4", bytes.find("PK\3\4") + 1);
  const auto central = bytes.find("PK\1\2", bytes.find("PK\1\2") + 1);
  bytes.replace(local + LOCAL_NAME_FIELD, second.size(), second);
  bytes.replace(central + NAME_FIELD, second.size(), second);
  return bytes;
}

TEST(ZipArchivesTest, UnpackFilesAndFoldersButNoLinks) {
  const Testing::TempFolder folder;
  const std::string large(200'000, 'x');
  WriteFile(folder / "in.zip", MakeZip({{"./"},
                                        {"a/b/a", large},
                                        {"./empty"},
                                        {"folder/"},
                                        {.name = "link", .bytes = "/etc", .link = true}}));

  const auto archive = ZipArchive::Open(folder / "in.zip");
  archive.ExtractTo(folder / "out");

  EXPECT_TRUE(archive.Contains("empty"));
  EXPECT_EQ(archive.Read("a/b/a"), large);
  EXPECT_THROW(archive.Read("absent"), std::runtime_error);
  EXPECT_EQ(ReadFile(folder / "out/a/b/a"), large);
  EXPECT_TRUE(is_regular_file(folder / "out/empty"));
  EXPECT_TRUE(is_directory(folder / "out/folder"));
  EXPECT_TRUE(is_regular_file(symlink_status(folder / "out/link")));
}

TEST(ZipArchivesTest, AreRefusedIfANameLeavesTheFolder) {
  for (const char* name : {"/etc/evil", "../evil", "a/../../evil", "a\\..\\..\\evil", ".."}) {
    EXPECT_THAT([&] { ZipArchive::FromBytes(MakeZip({{"fine", "1"}, {name, "2"}})); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("leave its folder")))
        << name;
  }
}

TEST(ZipArchivesTest, AreRefusedIfANameStandsForTwoThings) {
  const std::pair<std::string, std::string> clashes[] = {
      {"a", "a"},      {"a", "./a"},     {"a/b", "a\\b"},
      {"a/b", "a//b"}, {"a/b", "a/./b"}, {"Pic.png", "pic.PNG"},
      {"a", "a/"},     {"a", "A/b"},     {"a/b/", "a"},
  };
  for (const auto& [first, second] : clashes) {
    EXPECT_THAT([&] { ZipArchive::FromBytes(TwoNamed(first, second)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("name of another")))
        << first << " " << second;
  }
  EXPECT_NO_THROW(ZipArchive::FromBytes(MakeZip({{"a/"}, {"A/"}, {"a/b/c", "1"}, {"a/b/"}})))
      << "a folder may be named again";
}

TEST(ZipArchivesTest, AreRefusedIfDamagedOrTooLarge) {
  const auto sound = MakeZip({{"a", "text"}});
  for (const std::string& bytes : {std::string(), std::string("<html>"), sound.substr(0, 60),
                                   Forged(SIZE_FIELD, ZipArchive::MAX_UNPACKED_BYTES + 1)}) {
    EXPECT_THROW(ZipArchive::FromBytes(bytes), std::runtime_error);
  }
}

TEST(ZipArchivesTest, DoNotTakeAnEntryAtItsWord) {
  for (const auto& bytes :
       {Forged(SIZE_FIELD, 10), Forged(SIZE_FIELD, 9000), Forged(CHECKSUM_FIELD, 1)}) {
    const auto archive = ZipArchive::FromBytes(bytes);
    EXPECT_THROW(archive.Read("a"), std::runtime_error);
  }
}

}  // namespace
}  // namespace Engine
