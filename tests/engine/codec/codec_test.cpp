/*
 * Checks the digests against known values and the gzip output by unpacking it with zlib's own file
 * reader.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "engine/codec/digest.h"
#include "engine/codec/gzip.h"
#include "engine/files/files.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

TEST(DigestsTest, MatchThePublishedCheckValues) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926U);
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(GzipTest, WritesAFileThatAGzipReaderTakes) {
  const Testing::TempFolder folder;
  // The second text has a zero byte inside, which a length taken from a C string would stop at.
  for (const std::string& text : {std::string(), std::string(100'000, 'x') + '\0' + "end"}) {
    const auto compressed = Gzip(text);
    WriteFile(folder / "text.gz", compressed);

    // The spare byte makes gzread ask for more than the text, so surplus output would show and the
    // reader reaches the end of the stream.
    std::string unpacked(text.size() + 1, '\0');
    gzFile file = gzopen((folder / "text.gz").c_str(), "rb");
    unpacked.resize(gzread(file, unpacked.data(), unpacked.size()));

    EXPECT_EQ(gzclose(file), Z_OK);
    EXPECT_EQ(unpacked, text);
    EXPECT_LT(compressed.size(), 1000U);
  }
}

}  // namespace
}  // namespace Engine
