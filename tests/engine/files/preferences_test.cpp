/*
 * Checks that preferences come back after a relaunch as they were last saved, and that neither a
 * damaged file nor a failed save stops them from working. The tests act through the one shared
 * instance, and relaunching the app makes it read the file again.
 */
#include "engine/files/preferences.h"

#include <gtest/gtest.h>

#include "engine/files/files.h"
#include "support/log_capture.h"
#include "support/test_app.h"

namespace Engine {
namespace {

class StoredPreferencesTest : public testing::Test {
 protected:
  Testing::TestApp _app;
  const std::filesystem::path _file = _app.DataPath() / "preferences.json";
};

TEST_F(StoredPreferencesTest, LastFromTheirSave) {
  Preferences::Instance().SetInt("runs", -3);
  Preferences::Instance().SetString("name", "Зоя \"Z\"\n");
  Preferences::Instance().Save();
  Preferences::Instance().SetInt("unsaved", 1);

  _app.Relaunch();

  const auto& preferences = Preferences::Instance();
  EXPECT_EQ(preferences.GetInt("runs"), -3);
  EXPECT_EQ(preferences.GetString("name"), "Зоя \"Z\"\n");
  EXPECT_EQ(preferences.GetInt("name"), std::nullopt);
  EXPECT_FALSE(preferences.Has("unsaved"));
}

TEST_F(StoredPreferencesTest, StartAfreshFromADamagedFile) {
  // An object without its end, a list instead of an object, and a whole object with a zero byte
  // and more after it. The last is pieced together because a plain literal would end at the zero.
  for (const std::string& text : {std::string(R"({"runs": 3)"), std::string("[3]"),
                                  std::string(R"({"runs": 3})") + '\0' + "}"}) {
    const Testing::LogCapture log;
    WriteFile(_file, text);
    _app.Relaunch();

    EXPECT_FALSE(Preferences::Instance().Has("runs"));
    EXPECT_EQ(log.Warnings().size(), 1U);
  }
}

TEST_F(StoredPreferencesTest, ThatCannotBeSavedAreSavedTheNextTime) {
  const Testing::LogCapture log;
  Preferences::Instance().SetInt("runs", 1);
  // A folder with something in it takes the file's place, so the save fails.
  create_directories(_file / "in the way");
  Preferences::Instance().Save();
  EXPECT_EQ(log.Errors().size(), 1U);

  remove_all(_file);
  Preferences::Instance().Save();
  _app.Relaunch();

  EXPECT_EQ(Preferences::Instance().GetInt("runs"), 1);
}

}  // namespace
}  // namespace Engine
