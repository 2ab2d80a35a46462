/*
 * Tests the loading screen and the preloader by stepping the application through frames. The
 * fixture builds a canvas and a screen whose settings point at a bar, a label and a picture; its
 * tests add the component under test beside those settings and read the result from the widgets.
 * The remaining tests do without the fixture and use StartedPreloader.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "data/preloader/loader_screen_decorator.h"
#include "data/preloader/preloader_main.h"
#include "engine/locale/localization.h"
#include "engine/scene/scenes.h"
#include "framework/preloader/preloader_initializing_service.h"
#include "support/test_app.h"

namespace Game::Core::App::Preloader {
namespace {

using Engine::Image;
using Engine::SceneObject;
using Engine::Scenes;
using Engine::Vec2;

// Replaces the creation hook, so the preloader counts as complete at once and the base's own hook
// does not run. The using declaration opens CreateLocalization to the tests.
class StartedPreloader : public PreloaderMain {
 public:
  using PreloaderMain::CreateLocalization;

 private:
  void OnCreated() override { MarkComplete(); }
};

class LoadingScreenTest : public testing::Test {
 protected:
  LoadingScreenTest() {
    _canvas.Add<Engine::Canvas>();
    _settings.PreloaderProgressBar = &_screen.AddChild("Bar").Add<Image>().SetFillAmount(0);
    _settings.PreloaderProgressText = &_screen.AddChild("Label").Add<Engine::Text>();
    _settings.ScaledScreen = &_screen.AddChild("Picture").Add<Image>();
  }

  std::vector<float> FillOver(int frames) {
    std::vector<float> fills;
    // The first entry is the fill after one step, not the fill before it.
    for (int i = 0; i < frames; ++i) {
      _app.Step();
      fills.push_back(_settings.PreloaderProgressBar->FillAmount());
    }
    return fills;
  }

  // These initialise in the order of declaration: the application comes first, then the canvas in
  // the active scene, the screen on it and the settings on that.
  Testing::TestApp _app;
  SceneObject& _canvas = Scenes::Instance().Active().AddChild("Canvas");
  SceneObject& _screen = _canvas.AddChild("Screen");
  LoaderScreenSettings& _settings = _screen.Add<LoaderScreenSettings>();
};

TEST_F(LoadingScreenTest, TheBarFillsInFiveFramesHoweverOftenItIsStarted) {
  auto& progress = _screen.Add<PreloaderProgress>();
  progress.StartProgressAnimation("Wait");
  progress.StartProgressAnimation("Loading");

  EXPECT_EQ(_settings.PreloaderProgressText->GetText(), "Loading");
  // If both starts ran side by side at a fifth each, the first entry would be 0.4. The sixth shows
  // that a full bar stays at 1.
  EXPECT_THAT(FillOver(6), testing::ElementsAre(0.2F, 0.4F, 0.6F, 0.8F, 1, 1));
}

TEST_F(LoadingScreenTest, ADecoratorRunsOnlyWhileEnabled) {
  namespace Locale = Core::Service::Locale;
  // The label expected below comes from this table, so table and service are set up before the
  // decorator is added.
  Engine::Localization::Current().Import("Key,English\nloader_progress.label,One moment\n");
  ServiceLocator::Instance().RegisterService<Locale::ILocaleService>(
      std::make_unique<Locale::LocaleService>());

  auto& decorator = _screen.Add<LoaderScreenDecorator>();
  _app.Step(2);
  decorator.SetEnabled(false);

  EXPECT_EQ(_settings.PreloaderProgressText->GetText(), "One moment");
  // Two steps at a fifth each brought the bar to 0.4, where it must stay while the decorator is
  // disabled.
  EXPECT_THAT(FillOver(2), testing::Each(0.4F));
  EXPECT_NE(_screen.Get<ScreenAspectScaler>(), nullptr);
}

TEST_F(LoadingScreenTest, TheScalerMakesThePictureCoverTheCanvas) {
  using enum ScreenAspectScalerSettings::Aspect;
  // The scale is the larger ratio of canvas to picture, so that no side falls short. In the first
  // case 1080 / 768 is about 1.41 and 1920 / 1024 is 1.875, which gives 1.875. A picture without a
  // size has no ratio and keeps 1.
  const struct {
    ScreenAspectScalerSettings::Aspect aspect;
    Vec2 picture;
    Vec2 canvas;
    float scale;
  } cases[] = {{Aspect3x4, {768, 1024}, {1080, 1920}, 1.875F},
               {Aspect9x16, {500, 1000}, {1500, 2000}, 3},
               {Free, {0, 0}, {1080, 1920}, 1},
               {Free, {1000, 500}, {1000, 1000}, 2}};
  _screen.Add<ScreenAspectScaler>();
  auto& picture = _settings.ScaledScreen->Object();

  // One scaler serves all the cases, so it has to follow changes of aspect and size after its
  // first frame.
  for (const auto& given : cases) {
    _settings.ScaleAspect = given.aspect;
    picture.Place(Engine::Anchor::CENTER, given.picture);
    _canvas.Place(Engine::Anchor::CENTER, given.canvas);
    _app.Step();
    EXPECT_EQ(picture.LocalScale().x, given.scale);
  }
}

TEST(PreloaderTest, ASceneStartedFirstGivesWayToThePreloaderOnlyOnce) {
  Testing::TestApp app;
  auto& scenes = Scenes::Instance();
  scenes.Register("Menu", [](SceneObject& root) { root.Add<GoToPreloader>(); });
  scenes.Register("PreloaderScene", [](SceneObject& root) { root.Add<StartedPreloader>(); });

  // The same load is made twice: the first time Menu gives way to the preloader, the second time
  // it stays.
  for (const char* expected : {"PreloaderScene", "Menu"}) {
    scenes.Load("Menu");
    app.Step(3);
    EXPECT_EQ(scenes.Active().Name(), expected);
  }
}

TEST(PreloaderTest, ItsLabelPassesOverUnknownLanguagesAndSurplusKeys) {
  // The lists pair up by position: en_us takes "Loading", the unknown xx uses up "?", and ru_ru
  // finds nothing left and stays unset.
  const auto label =
      StartedPreloader::CreateLocalization({"en_us", "xx", "ru_ru"}, {"Loading", "?"});
  EXPECT_EQ(label.en_us, "Loading");
  EXPECT_EQ(label.ru_ru, std::nullopt);
}

TEST(PreloaderTest, AnInitialiserRunsOnItsHostAndReportsWhenItIsDone) {
  class OneSecond : public PreloaderInitializingService {
    using PreloaderInitializingService::PreloaderInitializingService;
    Engine::Task<> InitRoutine() override {
      co_await Engine::Seconds(1);
      Complete();
    }
  };
  Testing::TestApp app;
  auto& host = Scenes::Instance().Active().Add<StartedPreloader>();
  OneSecond initialiser(host);
  bool done = false;
  host.serviceInitializer.Add(initialiser);
  host.serviceInitializer.OnCompletedEvent.Add([&done](IInitializableService&) { done = true; });

  host.serviceInitializer.Init();
  // 0.9 seconds fall short of the one-second wait; with 0.2 more, 1.1 are past it.
  app.Run(0.9);
  EXPECT_FALSE(done);
  app.Run(0.2);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Game::Core::App::Preloader
