/*
 * Follows objects and components through creation, frames, pauses, scene changes and destruction.
 * A component appends the hooks it hears to a string owned by the test, so one comparison checks
 * both which hooks came and in what order. The fixture's app drives the frames, and the scene
 * under test is whichever is active at that moment.
 */
#include "engine/scene/scenes.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "support/log_capture.h"
#include "support/test_app.h"

namespace Engine {
namespace {

/// Writes down every hook that it hears.
class Diary : public Component {
 public:
  explicit Diary(std::string& text) : _text(text) {}

  // Runs inside the object that it destroys. The last note would show that the routine was resumed
  // after its owner had gone.
  Task<> DestroyAndGoOn() {
    co_await NextFrame();
    Object().Destroy();
    co_await NextFrame();
    Note("ghost");
  }

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("on"); }
  void OnFirstFrame() override { Note("first"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisabled() override { Note("off"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
  // Puts no separator between name and hook, so tests that tell objects apart end their names in a
  // colon, as in "child:created ".
  void Note(const std::string& hook) { _text += Object().Name() + hook + " "; }

  // Refers to the test's string, which therefore has to outlive the component; the last hooks are
  // written during destruction.
  std::string& _text;
};

class Faulty : public Component {
  void OnUpdate() override { throw std::runtime_error("broken"); }
};

class SceneTreeTest : public testing::Test {
 protected:
  // Empties the record as it hands it over, so each check sees only what was heard since the one
  // before.
  std::string Heard() { return std::exchange(_heard, {}); }
  static SceneObject& Root() { return Scenes::Instance().Active(); }

  // Declared before the app and so destroyed after it: a component that is still alive when the
  // app goes down can write its last hooks.
  std::string _heard;
  Testing::TestApp _app;
};

TEST_F(SceneTreeTest, AComponentHearsItsWholeLifeInOrder) {
  Root().AddChild("").Add<Diary>(_heard);
  _app.Step();
  _app.App().SetPaused(true);
  // A frame passes during the pause, yet the expected text has no update between "pause" and
  // "resume".
  _app.Step();
  _app.App().SetPaused(false);
  _app.Relaunch();

  EXPECT_EQ(Heard(), "created on first update late pause resume quit off destroyed ");
}

TEST_F(SceneTreeTest, ATemplateIsCreatedWhenWholeAndItsInactivePartsWhenShown) {
  // Hooks wait until the builder has returned. Then children are created before their parent, and
  // the whole tree is created before any part of it is enabled. The inactive part hears nothing
  // yet.
  auto& tree = Root().Instantiate("parent:", [&](SceneObject& parent) {
    parent.Add<Diary>(_heard);
    parent.AddChild("child:").Add<Diary>(_heard);
    auto& hidden = parent.AddChild("hidden:");
    hidden.Add<Diary>(_heard);
    hidden.SetActive(false);
  });
  EXPECT_EQ(Heard(), "child:created parent:created child:on parent:on ");
  EXPECT_EQ(Scenes::Instance().Find("hidden:"), nullptr);

  // Searching from the tree finds inactive objects too, whereas the search through the scenes
  // above skips them.
  tree.Find("hidden:")->SetActive(true);
  EXPECT_EQ(Heard(), "hidden:created hidden:on ");
  tree.SetActive(false);
  // No first frame or update follows, as the tree was hidden before it had lived through a frame.
  _app.Step();
  EXPECT_EQ(Heard(), "child:off hidden:off parent:off ");
}

TEST_F(SceneTreeTest, AnObjectDestroyedInItsOwnRoutineLastsToTheEndOfTheFrame) {
  const Handle<Diary> diary = &Root().AddChild("").Add<Diary>(_heard);
  diary->StartRoutine(diary->DestroyAndGoOn());

  // The first frame is a normal one. In the second the routine goes on and destroys the object,
  // which hears no second update, and the third would bring the ghost.
  _app.Step(3);

  EXPECT_EQ(Heard(), "created on first update late off destroyed ");
  EXPECT_FALSE(diary);
  // A handle to something destroyed turns false, and using it regardless throws instead of
  // reaching freed memory.
  EXPECT_THROW(diary->Enabled(), std::logic_error);
}

TEST_F(SceneTreeTest, LoadingASceneReplacesAllButPersistentObjects) {
  auto& scenes = Scenes::Instance();
  scenes.Register("Menu", [](SceneObject& root) { root.AddChild("Title").SetTag("Label"); });
  const Handle<SceneObject> old = &Root().AddChild("Old");
  auto& kept = Root().AddChild("Kept");
  kept.SetParent(scenes.Persistent());
  scenes.Loaded.Add([&](SceneObject& root) { _heard = root.Name(); });

  // Only asks for the scene: the old objects live until the next step, so code that is running in
  // them can finish.
  scenes.Load("Menu");
  EXPECT_TRUE(old);
  _app.Step();

  EXPECT_FALSE(old);
  EXPECT_EQ(Heard(), "Menu");
  // The same address shows that the object was moved over, not built again.
  EXPECT_EQ(scenes.Find("Kept"), &kept);
  EXPECT_EQ(scenes.FindWithTag("Label"), Root().Find("Title"));
  EXPECT_THROW(scenes.Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTreeTest, AnExceptionIsLoggedWithItsOwnerAndTheFrameGoesOn) {
  const Testing::LogCapture log;
  Root().AddChild("Gadget").Add<Faulty>();
  Root().AddChild("").Add<Diary>(_heard);

  _app.Step();

  EXPECT_THAT(log.Errors(),
              testing::ElementsAre(testing::EndsWith("Faulty on \"Gadget\": broken")));
  // The exception costs the faulty component its own update only; its neighbour still gets the
  // rest of the frame.
  EXPECT_EQ(Heard(), "created on first update late ");
}

}  // namespace
}  // namespace Engine
