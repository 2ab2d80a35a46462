/*
 * Checks which handlers an event calls when handlers are added, removed or destroyed, even in the
 * middle of a raise. Handlers append to one shared string, so a single comparison proves both who
 * was called and in what order.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine {
namespace {

struct Listener : Tracked {
  explicit Listener(std::string& log) : heard(log) {}
  void Short(int value) { heard += std::to_string(value); }
  void Long(int value) { heard += "<" + std::to_string(value) + ">"; }

  std::string& heard;
};

TEST(EventTest, RemovesOnlyTheHandlerWithTheSameOwnerAndMethod) {
  std::string heard;
  Listener first(heard);
  Listener second(heard);
  Event<int> event;
  event.Add(&first, &Listener::Short);
  event.Add(&first, &Listener::Long);
  event.Add(&second, &Listener::Short);
  const auto lambda = event.Add([&](int) { heard += "!"; });

  event.Remove(&first, &Listener::Short);
  // Three handlers are left and write "<1>", "1" and "!". After the next removals only the second
  // listener remains, which writes "2".
  event(1);
  event.Remove(lambda);
  event.RemoveAll(&first);
  event(2);

  EXPECT_EQ(heard, "<1>1!2");
}

TEST(EventTest, ChangesDuringARaiseTakeEffectFromTheNextOne) {
  std::string heard;
  Event<> event;
  event.Add([&] {
    heard += "a";
    event.Clear();
    event.Add([&] { heard += "c"; });
  });
  event.Add([&] { heard += "b"; });

  // The first raise still calls both original handlers, giving "ab", and the second calls only the
  // one added meanwhile.
  event();
  event();

  EXPECT_EQ(heard, "abc");
}

TEST(EventTest, SurvivesAHandlerDestroyingItAndALaterListener) {
  std::string heard;
  auto listener = std::make_unique<Listener>(heard);
  auto event = std::make_unique<Event<int>>();
  event->Add([&](int) {
    listener.reset();
    event.reset();
  });
  event->Add(listener.get(), &Listener::Short);
  // Passing an owner ties the lambda to the listener's life, so it is skipped once the listener is
  // gone, while the ownerless one below still runs.
  event->Add(listener.get(), [&](int) { heard += "tied"; });
  event->Add([&](int) { heard += "last"; });

  (*event)(1);

  EXPECT_EQ(heard, "last");
}

}  // namespace
}  // namespace Engine
