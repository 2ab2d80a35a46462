/*
 * Checks how an activator takes modules through loading their resources and their scene to
 * becoming active, and how it leaves one for another. Two test modules and the activator's events
 * write words into one trace, which is also installed as the milestone tracker, so module calls
 * and loading milestones appear in a single order. Scene loads finish on a later step of the test
 * application, and several tests look at the trace between the request and that step.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/scenes.h"
#include "framework/modules/milestones.h"
#include "framework/modules/module_activator.h"
#include "framework/util/canvas_utils.h"
#include "support/test_app.h"

namespace Game::Core {
namespace {

/// What happened, in words; it hears of the milestones too.
class Trace : public IMilestoneTracker {
 public:
  void TrackLoad(const std::string& id) override { Note(id); }
  void Note(const std::string& word) { _words += (_words.empty() ? "" : " ") + word; }
  // Returns the words so far and empties the trace, so that the next check sees just what follows.
  std::string Take() { return std::exchange(_words, ""); }

 private:
  std::string _words;
};

class Module : public ModuleBase {
 public:
  Module(ModuleType type, std::string scene, Trace& trace)
      : ModuleBase(type), _scene(std::move(scene)), _trace(&trace) {
    // An empty scene is enough: the tests need its name and its loading, not its content.
    Engine::Scenes::Instance().Register(_scene, [](auto&) {});
  }

  std::string SceneName() const override { return _scene; }
  void UpdateTime(float /*deltaTime*/) override { _trace->Note("tick:" + _scene); }
  void Activate() override {
    _trace->Note("activate:" + _scene);
    // A hesitant module reports that it is not active yet, and the test sends the real report
    // later.
    hesitant ? DispatchActivityChanged(false) : ModuleBase::Activate();
  }
  void Deactivate() override {
    _trace->Note("deactivate:" + _scene);
    ModuleBase::Deactivate();
  }
  using ModuleBase::DispatchActivityChanged;

  bool hesitant = false;

 private:
  void LoadResources(bool sceneLoad) override {
    _trace->Note("resources:" + _scene);
    // Reports at once, so resources never delay a test and the scene remains the one thing to wait
    // for.
    OnResourcesLoaded(sceneLoad);
  }

  std::string _scene;
  Trace* _trace;
};

class ModulesTest : public testing::Test {
 protected:
  ModulesTest() {
    _trace.Install();
    _activator.InitModule(_main);
    _activator.InitModule(_preview);
    _activator.ModulePrepared.Add([this](ModuleType) { _trace.Note("prepared"); });
    _activator.ModuleChanged.Add([this](ModuleType, bool) { _trace.Note("changed"); });
  }

  // Brings the main module up and clears the trace, because the load needs a step to finish and
  // its words are not of interest here.
  void StartMain() {
    _activator.ActivateModule(ModuleType::MAIN, false, nullptr);
    _app.Step();
    _trace.Take();
  }

  // Order matters: the modules register scenes and keep the trace's address as they are built, and
  // the activator, which is given both modules, is destroyed before them.
  Testing::TestApp _app;
  Trace _trace;
  Module _main{ModuleType::MAIN, "A", _trace};
  Module _preview{ModuleType::PREVIEW, "B", _trace};
  ModuleActivator _activator;
};

TEST_F(ModulesTest, LoadTheirResourcesOnceThenTheirSceneAndBecomeActive) {
  auto& loadingCanvas = Engine::Scenes::Instance().Persistent().AddChild("Loading");
  Util::CanvasUtils::SetLoadingCanvas(loadingCanvas);
  const auto params = std::make_shared<ModuleParams::element_type>();

  _activator.PrepareModule(ModuleType::MAIN, true, nullptr);
  // Preparing again reports "prepared" a second time but does not load the resources again.
  _activator.PrepareModule(ModuleType::MAIN, true, nullptr);
  _activator.ActivateModule(ModuleType::MAIN, false, params);
  // The scene is still loading, so this update must not reach the module. The same call after the
  // step gives "tick:A".
  _activator.UpdateTime(1);
  EXPECT_EQ(_trace.Take(), "resources:A prepared prepared on_load_scene_start");

  _app.Step();
  _activator.UpdateTime(1);
  EXPECT_EQ(_trace.Take(), "load_scene_end activate:A changed tick:A");
  EXPECT_EQ(Engine::Scenes::Instance().Active().Name(), "A");
  EXPECT_EQ(_main.Params(), params);
  EXPECT_FALSE(loadingCanvas.Active());
}

TEST_F(ModulesTest, SkipLoadingASceneThatIsActiveAlready) {
  StartMain();

  // Scene A is active, so everything happens within this call: no step is needed, and no
  // load_scene_end appears.
  _activator.ActivateModule(ModuleType::MAIN, false, nullptr);

  EXPECT_EQ(_trace.Take(), "deactivate:A on_load_scene_start activate:A changed");
}

TEST_F(ModulesTest, LeaveTimeForALoadingCanvasBetweenOneAndTheNext) {
  StartMain();

  _activator.ActivateModule(ModuleType::PREVIEW, true, nullptr);
  // The old module is left at once, but loading the next waits a little so that the canvas can
  // show.
  _app.Run(0.08);
  EXPECT_EQ(_trace.Take(), "deactivate:A");

  _app.Run(1);
  EXPECT_EQ(_trace.Take(), "resources:B on_load_scene_start load_scene_end activate:B changed");
  EXPECT_EQ(_activator.CurrentModule(), &_preview);
}

TEST_F(ModulesTest, CountAsChangedAtTheirFirstReportOfActivity) {
  _main.hesitant = true;
  StartMain();

  // Being inactive is no change, the first true is one, and the second true is not counted again.
  for (const bool active : {false, true, true}) _main.DispatchActivityChanged(active);

  EXPECT_EQ(_trace.Take(), "changed");
}

TEST_F(ModulesTest, ThatAreOvertakenWhileLoadingAreNotActivated) {
  _activator.ActivateModule(ModuleType::MAIN, false, nullptr);
  // Replaces the main module before its scene has arrived. Both scenes still finish loading, but
  // just B is activated.
  _activator.ActivateModule(ModuleType::PREVIEW, false, nullptr);
  _trace.Take();

  _app.Step();

  EXPECT_EQ(_trace.Take(), "load_scene_end load_scene_end activate:B changed");
}

TEST_F(ModulesTest, ThatAreUnknownOrNotCurrentChangeNothing) {
  // Nothing is active yet, so this has to pass without effect.
  _activator.DeactivateModule(ModuleType::MAIN);
  StartMain();

  _activator.DeactivateModule(ModuleType::PREVIEW);
  // No module was registered for this type. The throw must come before the current module is
  // touched, as the last check shows.
  EXPECT_THROW(_activator.ActivateModule(ModuleType::NONE, true, nullptr), std::out_of_range);

  EXPECT_TRUE(_main.IsActive());
}

}  // namespace
}  // namespace Game::Core
