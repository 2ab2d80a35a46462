/*
 * Checks the runtime service that passes time to clients and fires delayed calls. Tick advances it
 * by hand and adds a dot after an update, so whatever stands before a dot happened in that update.
 * The last test instead lets a component in the scene drive the service from the application's own
 * frames. Callbacks that add, remove or cancel things during an update show what takes effect at
 * once and what waits.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "framework/runtime/runtime_component.h"
#include "framework/services/service_locator.h"
#include "support/test_app.h"

namespace Game::Core {
namespace {

class Client : public IRuntimeClient {
 public:
  explicit Client(Engine::Handler<> onTick) : _onTick(std::move(onTick)) {}

  void UpdateTime(float /*deltaTime*/) override { _onTick(); }
  // A client that never reports itself complete stays until it is unregistered or destroyed.
  bool Completed() const override { return false; }

 private:
  Engine::Handler<> _onTick;
};

class RuntimeTest : public testing::Test {
 protected:
  Engine::Handler<> Note(std::string note) {
    return [this, note = std::move(note)] { _trace += note; };
  }

  void Tick(int times, float seconds = 0.4F) {
    for (int i = 0; i < times; ++i) {
      _runtime.UpdateTime(seconds);
      _trace += ".";
    }
  }

  Testing::TestApp _app;
  RuntimeService& _runtime = ServiceLocator::Instance().RegisterService<IRuntimeService>(
      std::make_unique<RuntimeService>());
  std::string _trace;
};

TEST_F(RuntimeTest, FiresADelayedCallOnceWhenItsMultipliedTimeHasPassed) {
  _runtime.DelayCall(Note("a"), 1);
  Tick(4);
  _runtime.SetTimeMultiplier(2);
  _runtime.DelayCall(Note("b"), 1);
  Tick(3);

  // The delay of 1 passes on the third step of 0.4. With time doubled, a step counts 0.8 and b
  // fires on the second.
  EXPECT_EQ(_trace, "..a...b..");
  EXPECT_EQ(Engine::Tweens::Instance().TimeScale(), 2);
}

TEST_F(RuntimeTest, WaitsForTimeToPassEvenWithoutADelay) {
  // Neither a zero nor a negative delay fires without time passing, and a call made from inside a
  // callback waits for the next update.
  _runtime.DelayCall([this] { _runtime.DelayCall(Note("inner"), -1); }, 0);
  Tick(1, 0);
  Tick(2);

  EXPECT_EQ(_trace, "..inner.");
}

TEST_F(RuntimeTest, TicksTheClientsItHadWhenTheTickBegan) {
  Client added(Note("n"));
  Client removed(Note("r"));
  auto destroyed = std::make_unique<Client>(Note("d"));
  std::shared_ptr<DelayCall> cancelled;
  Client meddler([&] {
    // Runs again on later updates, yet the client still ticks once in each, so registering twice
    // has no effect.
    _runtime.RegisterClient(added);
    // Takes effect after this update, so r still appears once. Destroying a client or cancelling a
    // call counts immediately.
    _runtime.UnregisterClient(removed);
    destroyed.reset();
    cancelled->Destroy();
  });
  for (auto* client : {&meddler, &removed, destroyed.get()}) _runtime.RegisterClient(*client);
  cancelled = _runtime.DelayCall(Note("c"), 0);

  Tick(3);

  EXPECT_EQ(_trace, "r.n.n.");
  // The service has let go of the cancelled call.
  EXPECT_EQ(cancelled.use_count(), 1);
}

TEST_F(RuntimeTest, FinishesADelayedCallWhoseCallbackThrows) {
  _runtime.DelayCall([] { throw std::runtime_error("broken"); }, 0);
  _runtime.DelayCall(Note("next"), 0);

  // The exception leaves before the dot is added and before the next call runs. That call fires in
  // the following update, and the broken one does not come back.
  EXPECT_THROW(Tick(1), std::runtime_error);
  Tick(1);

  EXPECT_EQ(_trace, "next.");
}

TEST_F(RuntimeTest, CancelsOnlyTheCallsOfAHolderThatIsFinalised) {
  DelayCallHolder holder(_runtime);
  holder.DelayCall(Note("early"), 0);
  holder.DelayCall(Note("late"), 0.5F);
  _runtime.DelayCall(Note("other"), 0.5F);

  Tick(1);
  // Cancels late, which waits in the holder. The call made directly on the service has the same
  // delay and still fires.
  holder.Finalizze();
  Tick(1);

  EXPECT_EQ(_trace, "early.other.");
}

TEST_F(RuntimeTest, StandsStillWhilePaused) {
  _runtime.DelayCall(Note("a"), 0.5F);
  _runtime.Pause();
  Tick(2);
  _runtime.Start();
  Tick(2);

  // The first two dots are paused updates that add nothing to the 0.5. After the restart, the
  // second step of 0.4 fires the call.
  EXPECT_EQ(_trace, "...a.");
}

TEST_F(RuntimeTest, FollowsTheApplicationThroughASceneLoadAndAPause) {
  auto& scenes = Engine::Scenes::Instance();
  // The driver sits under the persistent scene so that it survives the load below and time goes
  // on.
  scenes.Persistent().AddChild("Driver").Add<RuntimeComponent>();
  scenes.Register("Other", [](auto&) {});
  _runtime.OnAppPaused.Add([this](bool paused) { _trace += paused ? "paused " : "resumed "; });
  _runtime.DelayCall(Note("due"), 1);

  scenes.Load("Other");
  _app.Run(0.5);
  _app.App().SetPaused(true);
  _app.Run(10);
  _app.App().SetPaused(false);
  _app.Run(0.4);
  // 0.5 and 0.4 have counted, and the 10 spent paused have not, so the call is still short of 1.
  // Another 0.2 fires it.
  EXPECT_EQ(_trace, "paused resumed ");

  _app.Run(0.2);
  EXPECT_EQ(_trace, "paused resumed due");
}

}  // namespace
}  // namespace Game::Core
