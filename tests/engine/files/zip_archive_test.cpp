/*
 * Gives the archive reader sound and unsound ZIP files and checks what it opens, reads, unpacks or
 * refuses. Sound ones come from a writer library; the others are built header by header, where a
 * local header with its data yields an offset, a directory entry points at that offset, and
 * finishing gives the bytes. Contradictions that headers alone reveal must be refused on opening,
 * while those that only unpacking reveals must be refused on reading.
 */
#include "engine/files/zip_archive.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/files/files.h"
#include "support/temp_folder.h"
#include "support/zip_bytes.h"
#include "support/zip_writer.h"

namespace Engine {
namespace {

using Testing::Deflated;
using Testing::MakeZip;
using Testing::Stored;
using Testing::ZipBody;
using Testing::ZipBytes;

/// An archive of one deflated entry whose headers both say what `forge` makes them say.
template <class Forge>
std::string Forged(const Forge& forge, std::string_view bytes = std::string(5000, 'x')) {
  // The header is changed before either copy of it is written, so the two agree and only the data
  // can contradict them.
  ZipBody body = Deflated("a", bytes);
  forge(body.header);
  return ZipBytes().Add(body).Finish();
}

/// Bytes that deflating cannot shrink.
std::string Noise(std::size_t size) {
  std::string bytes(size, '\0');
  // A fixed start gives the same bytes on each run, and the unsigned product wraps at 32 bits as
  // intended. Only the top byte is used, since the low bits of such a sequence repeat soon. The
  // first state is 1,015,568,748, whose top byte is 60.
  std::uint32_t state = 1;
  for (char& byte : bytes) {
    state = state * 1'664'525U + 1'013'904'223U;
    byte = static_cast<char>(state >> 24U);
  }
  return bytes;
}

/// An archive of two entries of these names, even of the same one, which the library that writes
/// archives refuses.
std::string TwoNamed(const std::string& first, const std::string& second) {
  constexpr std::size_t LOCAL_NAME_FIELD = 30;
  constexpr std::size_t NAME_FIELD = 46;
  // The second entry is first written under underscores of the same length, so putting the real
  // name over them moves no offset and changes no length field.
  auto bytes = MakeZip({{first, "1"}, {std::string(second.size(), '_'), "2"}});
  // Searching from one past the first signature finds the second entry. Its name has to be
  // replaced in both the local header and the directory, or the archive would be refused because
  // the two disagree.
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

  // The entry was written as "./empty", so names are looked up in their simplest form.
  EXPECT_TRUE(archive.Contains("empty"));
  EXPECT_EQ(archive.Read("a/b/a"), large);
  EXPECT_THROW(archive.Read("absent"), std::runtime_error);
  // No entry names the folders a and a/b, so unpacking has to make them itself.
  EXPECT_EQ(ReadFile(folder / "out/a/b/a"), large);
  EXPECT_TRUE(is_regular_file(folder / "out/empty"));
  EXPECT_TRUE(is_directory(folder / "out/folder"));
  // The status is taken without following links. Had a link been made, it would show up here as
  // one instead of as a regular file.
  EXPECT_TRUE(is_regular_file(symlink_status(folder / "out/link")));
}

TEST(ZipArchivesTest, AreRefusedIfANameLeavesTheFolder) {
  // The third name goes down one folder and up two, which ends one above the start. The fourth
  // does the same with backslashes, so these must count as separators on every platform.
  for (const char* name : {"/etc/evil", "../evil", "a/../../evil", "a\\..\\..\\evil", ".."}) {
    EXPECT_THAT([&] { ZipArchive::FromBytes(MakeZip({{"fine", "1"}, {name, "2"}})); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("leave its folder")))
        << name;
  }
}

TEST(ZipArchivesTest, AreRefusedIfANameStandsForTwoThings) {
  // The first five pairs come to the same path once dots, doubled slashes and backslashes are
  // evened out. The next differ in case, or need one name to be both a file and a folder: "A/b"
  // needs a folder where "a" is already a file.
  const std::pair<std::string, std::string> clashes[] = {
      {"a", "a"},
      {"a", "./a"},
      {"a/b", "a\\b"},
      {"a/b", "a//b"},
      {"a/b", "a/./b"},
      {"Pic.png", "pic.PNG"},
      {"a", "a/"},
      {"a", "A/b"},
      {"a/b/", "a"},
      // Unicode case, and the composed and decomposed forms of one letter.
      {"\xC3\x89.png", "\xC3\xA9.png"},
      {"caf\xC3\xA9.png", "cafe\xCC\x81.png"},
      {"CAF\xC3\x89/a", "cafe\xCC\x81"},
      {"\xCE\xA3\xCE\xBF", "\xCF\x83\xCE\xBF"},
  };
  for (const auto& [first, second] : clashes) {
    EXPECT_THAT([&] { ZipArchive::FromBytes(TwoNamed(first, second)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("name of another")))
        << first << " " << second;
  }
  EXPECT_NO_THROW(ZipArchive::FromBytes(MakeZip({{"a/"}, {"A/"}, {"a/b/c", "1"}, {"a/b/"}})))
      << "a folder may be named again";
  // Compatibility normalization would turn the superscript two into a plain 2 and make these names
  // clash, so names may be compared by canonical form and case only.
  EXPECT_NO_THROW(ZipArchive::FromBytes(TwoNamed("x\xC2\xB2", "x2")))
      << "a compatibility form is a name of its own";
}

TEST(ZipArchivesTest, FindAnEntryByItsNameAsAFileSystemThatIgnoresCaseWould) {
  const auto archive =
      ZipArchive::FromBytes(MakeZip({{"\xC3\xA9.png", "1"}, {"cafe\xCC\x81/a", "2"}, {"folder/"}}));

  EXPECT_TRUE(archive.Contains("\xC3\x89.png"));
  EXPECT_EQ(archive.Read("CAF\xC3\x89/A"), "2");
  // A folder's entry does not count as something that can be read, so its bare name is not found.
  EXPECT_FALSE(archive.Contains("folder"));
  // This byte is not valid UTF-8, and asking for it must give a plain no, not an exception.
  EXPECT_FALSE(archive.Contains("\xFF"));
}

TEST(ZipArchivesTest, AreRefusedIfANameIsOneThatTheirUnpackerKeeps) {
  constexpr std::array<std::string_view, 2> KEPT{".mark", ".mark.new"};
  // A kept name is refused in any case, behind "./", as a file, as a folder and as the parent of
  // another entry.
  for (const char* name : {".mark", ".MARK", "./.mark", ".mark.new/x", ".Mark.NEW/"}) {
    EXPECT_THAT(
        [&] { ZipArchive::FromBytes(MakeZip({{"fine", "1"}, {name, "2"}}), KEPT); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("kept for other use")))
        << name;
  }
  // Only a whole name at the top level is kept: the same name inside a folder is free, and so are
  // longer names that merely begin with it.
  EXPECT_NO_THROW(ZipArchive::FromBytes(
      MakeZip({{"a/.mark", "1"}, {".mark.newer", "2"}, {".marks/", ""}}), KEPT));
}

TEST(ZipArchivesTest, AreRefusedIfTheirEntriesShareBytesOrDisagreeWithTheirHeaders) {
  // A mebibyte of zeros deflates to about a thousand bytes. Ten entries that share them would
  // claim ten mebibytes for the price of one.
  const ZipBody zeros = Deflated("a", std::string(std::size_t{1} << 20U, '\0'));
  const ZipBody text = Stored("a", "text");
  // Each entry's header as the directory has it, and one that says otherwise before its data.
  const auto disagreeing = [](ZipBody body, const auto& change) {
    ZipBytes zip;
    // The local header is written before the change and the directory's after it, so they differ
    // in just what was changed. The body is a copy, which leaves the samples above as they were.
    const auto at = zip.Local(body);
    change(body.header);
    return zip.Central(body.header, at).Finish();
  };
  const auto agreeing = [](ZipBody body, const auto& change) {
    change(body.header);
    return ZipBytes().Add(body).Finish();
  };
  ZipBytes shared;
  const auto sharedAt = shared.Local(zeros);
  shared.Central(zeros.header, sharedAt);
  for (int copy = 1; copy < 10; ++copy) {
    auto header = zeros.header;
    header.rawName = "copy " + std::to_string(copy);
    shared.Central(header, sharedAt);
  }
  ZipBytes twice;
  // Both directory entries match the header they point at, so the shared bytes are what is wrong.
  // Their names are equal too, and the expected reason shows that sharing is reported ahead of a
  // repeated name.
  twice.Central(zeros.header, twice.Local(zeros)).Central(zeros.header, 0);
  // One entry's header and data lie inside another's data.
  ZipBytes inner;
  inner.Local(Stored("inner", "x"));
  ZipBytes nested;
  nested.Local(Stored("outer", inner.Written()));
  // The inner header starts where the outer entry's stored data does: after 30 fixed bytes and the
  // five letters of "outer".
  nested.Central(Stored("outer", inner.Written()).header, 0)
      .Central(Stored("inner", "x").header, 30 + 5);

  // The stored text has 4 bytes. A size of 5 breaks the rule that stored sizes are equal, while
  // 1000 for both keeps it but reaches past the end of the archive. Deflate yields at most 1032
  // bytes for each packed one, so 1033 times the packed size cannot be true of any data. Flag 8
  // means that sizes follow the data, and flag 1 means encryption.
  const std::pair<std::string, std::string> cases[] = {
      {shared.Finish(), "another name in its header"},
      {twice.Finish(), "share bytes"},
      {nested.Finish(), "share bytes"},
      {disagreeing(text, [](auto& h) { h.rawName = "b"; }), "another name in its header"},
      {disagreeing(text, [](auto& h) { h.method = 8; }), "packed otherwise"},
      {disagreeing(text, [](auto& h) { h.flags = 8; }), "packed otherwise"},
      {disagreeing(text, [](auto& h) { h.crc += 1; }), "other sizes or checksum"},
      {disagreeing(zeros, [](auto& h) { h.size += 1; }), "other sizes or checksum"},
      {disagreeing(zeros, [](auto& h) { h.compressedSize -= 1; }), "other sizes or checksum"},
      {agreeing(text, [](auto& h) { h.compressedSize = h.size = 1000; }), "runs past its room"},
      {agreeing(text, [](auto& h) { h.size = 5; }), "stored, but not at its size"},
      {agreeing(zeros, [](auto& h) { h.size = h.compressedSize * 1033; }),
       "larger than its packed bytes"},
      {agreeing(zeros, [](auto& h) { h.method = 12; }), "method 12, which is not read"},
      {agreeing(text, [](auto& h) { h.flags = 1; }), "encrypted"},
  };
  for (const auto& [bytes, reason] : cases) {
    EXPECT_THAT([&] { ZipArchive::FromBytes(bytes); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)))
        << reason;
  }
}

TEST(ZipArchivesTest, ReadZip64AndSizesThatFollowTheData) {
  const ZipBody text = Stored("text", "plain");
  const ZipBody zeros = Deflated("zeros", std::string(100'000, '\0'));
  ZipBody later = Deflated("later", "given after the data");
  // The true checksum and sizes are put aside for the directory before the local header is
  // replaced by one that leaves them at zero.
  const auto central = later.header;
  later.header = {.rawName = "later", .flags = 8, .method = 8};
  ZipBytes zip(true);
  zip.Add(text).Add(zeros);
  zip.Central({.rawName = "later",
               .flags = 8,
               .method = 8,
               .crc = central.crc,
               .compressedSize = central.compressedSize,
               .size = central.size},
              zip.Local(later));

  const auto archive = ZipArchive::FromBytes(zip.Finish());

  EXPECT_EQ(archive.Read("text"), "plain");
  EXPECT_EQ(archive.Read("zeros"), std::string(100'000, '\0'));
  EXPECT_EQ(archive.Read("later"), "given after the data");
}

TEST(ZipArchivesTest, AreRefusedIfDamagedOrTooLarge) {
  const auto sound = MakeZip({{"a", "text"}});
  // The 60 bytes stop short of the end record, from which a reader finds the directory.
  for (const std::string& bytes : {std::string(), std::string("<html>"), sound.substr(0, 60)}) {
    EXPECT_THROW(ZipArchive::FromBytes(bytes), std::runtime_error);
  }
  // Packed densely enough to be so large, were it not for the limit.
  const auto tooLarge = [](auto& header) { header.size = ZipArchive::MAX_UNPACKED_BYTES + 1; };
  // The noise stays near 1,100,000 bytes when packed, for which deflate could give up to
  // 1,135,200,000. The claimed size therefore passes the check against the packed bytes, and the
  // limit itself has to refuse it.
  EXPECT_THAT([&] { ZipArchive::FromBytes(Forged(tooLarge, Noise(1'100'000))); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("too large")));
}

TEST(ZipArchivesTest, DoNotTakeAnEntryAtItsWord) {
  // The data unpacks to 5000 bytes, so the first claim is too small and the second too large,
  // while the third has a false checksum. All three open, as the headers agree with each other.
  for (const auto& bytes : {Forged([](auto& header) { header.size = 10; }),
                            Forged([](auto& header) { header.size = 9000; }),
                            Forged([](auto& header) { header.crc = 1; })}) {
    const auto archive = ZipArchive::FromBytes(bytes);
    EXPECT_THROW(archive.Read("a"), std::runtime_error);
  }
}

}  // namespace
}  // namespace Engine
