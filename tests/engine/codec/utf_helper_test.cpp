/*
 * Checks the exact boundary from which EscapeUtf32Chars drops characters.
 */
#include "engine/codec/utf_helper.h"

#include <gtest/gtest.h>

namespace Veldra::Helpers::UtfHelper {
namespace {

TEST(UtfHelperTest, DropsEveryCharacterFromU8000Upwards) {
  EXPECT_EQ(EscapeUtf32Chars("aя\u7FFF\u8000b\U0001F381!"), "aя\u7FFFb!");
  EXPECT_EQ(EscapeUtf32Chars(""), "");
}

}  // namespace
}  // namespace Veldra::Helpers::UtfHelper
