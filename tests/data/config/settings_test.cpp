/*
 * Loads the shipped settings, lays a JSON file over them and checks the resulting values and the
 * messages for mistakes. `Load` only returns settings; `Provide` is what makes them available
 * through `Instance` and `DataLocal`. Reading a named value through `Instance` depends on the
 * configured source, whereas `DataLocal` reads the loaded data directly.
 */
#include <gmock/gmock.h>

#include "data/config/global_settings.h"
#include "data/serial/errors.h"
#include "engine/files/files.h"
#include "engine/web/web_request.h"
#include "support/test_app.h"

namespace Game::Core::Settings {
namespace {

using testing::EndsWith;

class SettingsTest : public testing::Test {
 protected:
  // A mistake in the text is thrown from this call, which the test of bad files relies on. The
  // file is written afresh each time, so one test may call this repeatedly.
  GlobalSettingsDataLocalData LoadWith(std::string_view json) {
    Engine::WriteFile(_app.DataPath() / "mine.json", json);
    return GlobalSettings::Load(Engine::DefaultAssetsPath(), _app.DataPath() / "mine.json");
  }

  Testing::TestApp _app;
};

TEST_F(SettingsTest, AsShippedTheyNameNoServer) {
  // Nothing has been provided yet, so asking for the instance is an error and gives no default
  // settings.
  EXPECT_THROW(GlobalSettings::Instance(), std::logic_error);
  GlobalSettings::Provide(GlobalSettings::Load(Engine::DefaultAssetsPath()));

  EXPECT_EQ(GlobalSettings::Instance().GetSource(), ConfigSourceData::Local);
  // With a local source the server address is the assets folder as a file URL, although the
  // shipped settings name no server.
  EXPECT_EQ(GlobalSettings::Instance().GetServerUrl(),
            Engine::FileUrl(Engine::DefaultAssetsPath()));
  EXPECT_EQ(GlobalSettings::DataLocal().statisticsServerUrl, "");
}

TEST_F(SettingsTest, AFileIsLaidOverThemKeyByKey) {
  const auto settings = LoadWith(R"({"adUnits": {"BANNER_AD_UNIT_ID": {"IOS": "i", "Android": "a"}},
      "defaultParamsArray": [{"Key": "on", "Value": "false"}, {"Key": "word", "Value": "abc"}],
      "contentDeadline": 2.5})");

  // `current()` picks the entry for the running platform, which here is the Android one and not
  // "i".
  EXPECT_EQ(settings.adUnits.BANNER_AD_UNIT_ID.current(), "a");
  EXPECT_EQ(settings.contentDeadline, 2.5);
  // The file has neither this key nor `companyName`, so both keep their shipped values.
  EXPECT_EQ(settings.requestDeadline, 10);
  EXPECT_NE(settings.companyName, "");
  // The type of the fallback decides how the stored text is read: "false" becomes a bool here, and
  // "abc" is fine as a string but throws when an int is wanted. The fallback's value is used only
  // for an absent key, not for a malformed one.
  EXPECT_FALSE(settings.GetValue("on", true));
  EXPECT_TRUE(settings.GetValue("absent", true));
  EXPECT_EQ(settings.GetValue("word", std::string("x")), "abc");
  EXPECT_THROW(settings.GetValue("word", 0), Serial::FormatError);
}

TEST_F(SettingsTest, ARemoteSourceHasNoNamedValuesAndTheFirstSettingsStay) {
  GlobalSettings::Provide(LoadWith(R"({"configSource": "Remote", "serverUrl": "http://host",
                                       "defaultParamsArray": [{"Key": "x", "Value": "5"}]})"));
  // A second call neither replaces the settings nor throws, so the address from the first call is
  // still there below.
  GlobalSettings::Provide({});

  EXPECT_EQ(GlobalSettings::Instance().GetServerUrl(), "http://host");
  // The file says 5, but with a remote source the instance answers with the fallback.
  EXPECT_EQ(GlobalSettings::Instance().GetValue("x", 1), 1);
  EXPECT_EQ(GlobalSettings::DataLocal().GetValue("x", 1), 5);
}

TEST_F(SettingsTest, ABadFileIsOneLineThatNamesTheKeyOrThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"serverURL": ""})", "mine.json: serverURL: there is no such setting"},
      {"{\n  \"serverUrl\": \"\",\n  oops\n}",
       "mine.json: line 3, column 3: this is not JSON: a name must be a string in double quotes"},
      {R"({"serverUrl": "http://ho)",
       "mine.json: line 1, column 25: the text ends before the JSON does"},
      {"", "mine.json: line 1, column 1: there is no JSON in it"},
      {R"(["serverUrl"])",
       "mine.json: line 1, column 1: the settings must be a JSON object, not a list"},
      {"\n  \"http://host\"",
       R"(mine.json: line 2, column 3: the settings must be a JSON object, not "http://host")"},
      {"5", "mine.json: line 1, column 1: the settings must be a JSON object, not the number 5"},
      {R"({"adUnits": {"BANNER_AD_UNIT_ID": 5}})",
       "BANNER_AD_UNIT_ID: expected an object, found the number 5"},
      {R"({"serverUrl": 5})", "mine.json: serverUrl: expected a string, found the number 5"},
      {R"({"serverUrl": "5", "companyName": false})",
       "companyName: expected a string, found false"},
      {R"({"storeHost": null})", "storeHost: expected a string, found null"},
      {R"({"supportAddress": {}})", "supportAddress: expected a string, found an object"},
      {R"({"defaultParamsArray": {"Key": "x"}})", "expected a list, found an object"},
      {R"({"configSource": "Cloud"})", R"(expected "Local" or "Remote", found "Cloud")"},
      {R"({"configSource": 1})", R"(expected "Local" or "Remote", found the number 1)"},
      {R"({"requestDeadline": 0})", "expected a number of seconds above 0, found the number 0"},
      {R"({"contentDeadline": "10"})", R"(expected a number of seconds above 0, found "10")"},
      {R"({"defaultParamsArray": [{"Key": "x"}, {"Key": "x"}]})", R"("x" is there twice)"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { LoadWith(mistake.first); },
                testing::ThrowsMessage<Serial::DataError>(EndsWith(mistake.second)));
  }
}

}  // namespace
}  // namespace Game::Core::Settings
