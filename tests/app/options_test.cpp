/*
 * Checks how the --data-dir option treats its folder: a missing one is made, parents included, and
 * one that cannot take files is refused.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/bad_disk.h"
#include "support/temp_folder.h"

namespace Veldra {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

Options WithDataDir(const fs::path& folder) {
  // Named, because the argument array points into its characters until parsing is done.
  const std::string path = folder.string();
  const char* const arguments[] = {"veldra", "--data-dir", path.c_str()};
  return ParseOptions(arguments).value();
}

TEST(OptionsTest, MakesAMissingDataFolderAndLeavesNothingInIt) {
  const Testing::TempFolder temp;

  EXPECT_EQ(WithDataDir(temp / "new/data").dataDir, temp / "new/data");

  EXPECT_TRUE(fs::is_empty(temp / "new/data"));
}

TEST(OptionsTest, RefusesADataFolderThatTakesNoNewFiles) {
  const Testing::TempFolder temp;
  fs::create_directory(temp / "data");
  const Testing::ReadOnlyFolder readOnly(temp.Path());

  // The first folder exists and the second would have to be made; both must be refused with the
  // same message, each naming its own path.
  for (const auto& folder : {temp / "data", temp / "data/below"}) {
    EXPECT_THAT([&] { WithDataDir(folder); },
                ThrowsMessage<std::invalid_argument>(
                    HasSubstr("--data-dir: cannot keep files in " + folder.string())));
  }
}

}  // namespace
}  // namespace Veldra
