/*
 * Checks the order and lifetime of handlers on single events and on named buses. Handlers add
 * their note to a shared string, so the string shows which ran, in what order and how often.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/events/event.h"
#include "framework/events/event_bus.h"

namespace Game::Core {
namespace {

class EventObjectsTest : public testing::Test {
 protected:
  Engine::Handler<> Note(const std::string& note) {
    return [this, note] { _trace += note; };
  }

  Event _event;
  std::string _trace;
};

TEST_F(EventObjectsTest, CallOnceHandlersLastAndOnlyOnce) {
  _event.SubscribeOnce(Note("once ")).Subscribe(Note("always "));
  // Subscribes while the once handlers are running. Such a handler is dropped with them, so even
  // the second Invoke does not call it.
  _event.SubscribeOnce([this] { _event.SubscribeOnce(Note("too late ")); });

  _event.Invoke().Invoke();

  EXPECT_EQ(_trace, "always once always ");
}

TEST_F(EventObjectsTest, RemoveTheLatestOfARepeatedHandler) {
  const auto repeated = Note("a");

  (_event + repeated + Note("b") + repeated - repeated - Note("never added")).Invoke();

  // Removing the earlier of the two would have left "ba".
  EXPECT_EQ(_trace, "ab");
}

TEST_F(EventObjectsTest, KeepOnceHandlersWhenAPersistentOneThrows) {
  const Engine::Handler<> broken = [] { throw std::runtime_error("broken"); };
  _event.Subscribe(broken).SubscribeOnce(Note("once"));

  EXPECT_THROW(_event.Invoke(), std::runtime_error);
  // The exception cut the first round short, so the once handler was not used up and runs now.
  _event.Unsubscribe(broken).Invoke();

  EXPECT_EQ(_trace, "once");
}

TEST_F(EventObjectsTest, OnABusAreToldApartByBusAndName) {
  Events::Bus("ui").Subscribe("open", Note("a"));
  // Adds b during the first "open", too late for that round: the first gives "a", the second "ab".
  Events::Bus("ui").Subscribe("open", [this] { Events::Bus("ui").Subscribe("open", Note("b")); });

  Events::Bus("ads").Notify("open");
  Events::Bus("ui").Notify("close");
  Events::Bus("ui").Notify("open");
  Events::Bus("ui").Notify("open");

  EXPECT_EQ(_trace, "aab");
}

}  // namespace
}  // namespace Game::Core
