/*
 * Imports one term in two languages and compares the texts on screen as labels get parameters, the
 * language changes and shared values appear.
 */
#include "ui/text/localized_text.h"

#include <gmock/gmock.h>

#include "engine/widgets/text.h"
#include "ui/stage.h"
#include "ui/text/localization_parameters.h"

namespace Veldra::Core::Localization {
namespace {

using Engine::TermModifier;
using testing::ElementsAre;

class LocalizedTextTest : public Testing::Stage {
 protected:
  LocalizedTextTest() {
    Engine::Localization::Current().Import(
        "Key,English,Russian\n"
        "level,Level {LEVEL},Ещё уровень {LEVEL}\n");
  }

  template <class... Args>
  static LocalizedText& Label(Args... settings) {
    Engine::SceneObject& label =
        Build("Label", [](Engine::SceneObject& object) { object.Add<Engine::Text>(); });
    return label.Add<LocalizedText>(settings...);
  }
};

TEST_F(LocalizedTextTest, ShowsItsTermWithTheLatestParametersInTheCurrentLanguage) {
  auto& loud = Label("level", TermModifier::UpperCase, "a ", " z");
  loud.SetParameter("LEVEL", "6");
  loud.SetParameter("LEVEL", "7");
  Label("level", TermModifier::LowerCase).SetParameter("LEVEL", "É");
  Label("missing");
  // The case change covers the parameter too, so É becomes é, but not the prefix and suffix. A key
  // without a term is shown as it is.
  EXPECT_THAT(player.Texts(), ElementsAre("a LEVEL 7 z", "level é", "missing"));

  // Labels already on screen follow, with the parameters they were given.
  Engine::Localization::Current().SetLanguage("Russian");
  EXPECT_THAT(player.Texts(), ElementsAre("a ЕЩЁ УРОВЕНЬ 7 z", "ещё уровень é", "missing"));
}

TEST_F(LocalizedTextTest, SharedParametersFillWhatATextHasNoValueFor) {
  auto& shared = LocalizationParameters::Instance();
  auto& plain = Label("level");
  Label("level").SetParameter("LEVEL", "1");
  // Without any value the placeholder becomes empty, which leaves the space at the end.
  EXPECT_THAT(player.Texts(), ElementsAre("Level ", "Level 1"));

  shared.SetParameterValue("LEVEL", "2");
  // A label's own value wins over the shared one, so only the plain label changes to 2.
  LocalizationParameters::Refresh(&plain);
  Label("level").SetParameter("LEVEL", "3");
  EXPECT_THAT(player.Texts(), ElementsAre("Level 2", "Level 1", "Level 3"));
}

}  // namespace
}  // namespace Veldra::Core::Localization
