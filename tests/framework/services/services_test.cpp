/*
 * Checks how services are registered and found by type, and how groups start them together or in
 * turn. Each step writes its start and its destruction to one trace owned by the fixture, and a
 * watched group adds its outcome, so a single string shows both what happened and in which order.
 * Steps that are not instant finish when the test calls Succeed or Fail, which lets it look at a
 * group that is still waiting.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/global.h"
#include "framework/services/service_initializers.h"
#include "framework/services/service_locator.h"

namespace Game::Core {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

/// Writes its name to a trace as it starts, and its name in brackets as it is destroyed.
class Step : public IInitializableService {
 public:
  Step(std::string name, std::string& trace, bool instant = false)
      : _name(std::move(name)), _trace(&trace), _instant(instant) {}
  ~Step() override { *_trace += "(" + _name + ")"; }

  void Init() override {
    *_trace += _name;
    if (_instant) Succeed();
  }
  void Succeed() { OnCompletedEvent(*this); }
  void Fail() { OnErrorEvent(*this); }

 private:
  std::string _name;
  std::string* _trace;
  bool _instant;
};

class ServicesTest : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so services that are still registered can
  // write to _trace while it exists.
  ~ServicesTest() override { Engine::ReleaseGlobals(); }

  // Call it before Init, as a group may report its outcome before Init returns.
  void Watch(IInitializableService& group) {
    group.OnCompletedEvent.Add([this](auto&) { _trace += " done"; });
    group.OnErrorEvent.Add([this](auto&) { _trace += " failed"; });
  }

  // Declared before the steps and so destroyed after them, since their destructors still write to
  // it.
  std::string _trace;
  Step _instant{"i", _trace, true};
  Step _a{"a", _trace};
  Step _b{"b", _trace};
  ServiceLocator& _locator = ServiceLocator::Instance();
};

TEST_F(ServicesTest, AreFoundByTheirExactKeyAndKeepIt) {
  auto& first = _locator.RegisterService<Step>(std::make_unique<Step>("1", _trace));

  EXPECT_THAT([&] { _locator.RegisterService<Step>(std::make_unique<Step>("2", _trace)); },
              ThrowsMessage<std::logic_error>(StrEq("Type is already registered!")));
  EXPECT_EQ(_locator.GetService<Step>(), &first);
  EXPECT_EQ(_locator.GetService<IInitializableService>(), nullptr);
  EXPECT_THAT([&] { _locator.RequireService<IInitializableService>(); },
              ThrowsMessage<std::logic_error>(HasSubstr("IInitializableService")));

  // Registering accepts a service that lacks the key's type; it is the lookup that throws.
  _locator.RegisterService<IInitializableService>(std::make_unique<IService>());
  EXPECT_THROW(_locator.GetService<IInitializableService>(), std::bad_cast);
}

TEST_F(ServicesTest, EndWithTheApplicationNewestFirst) {
  _locator.RegisterService<Step>(std::make_unique<Step>("1", _trace));
  _locator.RegisterService<IService>(std::make_unique<Step>("2", _trace));

  Engine::ReleaseGlobals();

  EXPECT_EQ(_trace, "(2)(1)");
}

TEST_F(ServicesTest, StartedTogetherCompleteWithTheLastOfThem) {
  ServiceParallelInitializer group;
  Watch(group);
  for (auto* service : {&_instant, &_a, &_b, &_a}) group.Add(*service);

  group.Init();
  // Events must not merely be counted: i once and b twice would make three, the number of
  // services, while a is still running. Though a was added twice, it starts once.
  _b.Succeed();
  _b.Succeed();
  EXPECT_EQ(_trace, "iab");
  EXPECT_THAT([&] { group.Add(_b); }, ThrowsMessage<std::logic_error>(
                                          StrEq("ServiceParallelInitializer already executed.")));

  _a.Succeed();
  EXPECT_EQ(_trace, "iab done");
}

TEST_F(ServicesTest, StartedTogetherReportOnlyTheFirstError) {
  Step last("c", _trace);
  ServiceParallelInitializer group;
  Watch(group);
  for (auto* service : {&_a, &_b, &last}) group.Add(*service);

  group.Init();
  _a.Fail();
  _b.Fail();
  last.Succeed();

  EXPECT_EQ(_trace, "abc failed");
}

TEST_F(ServicesTest, InAQueueStartInTurnAndStopAtAnError) {
  ServiceParallelInitializer nested;
  nested.Add(_a);
  ServiceQueueInitializer queue;
  Watch(queue);
  queue.Add(nested);
  queue.Add(_b);
  queue.Add(_instant);
  // Unlike the parallel group, the queue refuses a service that it already holds.
  EXPECT_THAT([&] { queue.Add(_b); },
              ThrowsMessage<std::logic_error>(StrEq("Service already queued.")));

  queue.Init();
  EXPECT_EQ(_trace, "a");
  EXPECT_THROW(queue.Add(_a), std::logic_error);
  // The success of a completes the nested group, and the queue then starts b. The failure of b
  // ends the run before the instant step, so no i follows in the trace.
  _a.Succeed();
  _b.Fail();
  EXPECT_EQ(_trace, "ab failed");

  queue.Init();
  EXPECT_EQ(_trace, "ab failed done") << "The error emptied the queue.";
}

TEST_F(ServicesTest, InAnEmptyParallelGroupCompleteAtOnce) {
  ServiceParallelInitializer group;
  Watch(group);
  group.Init();
  EXPECT_EQ(_trace, " done");
}

TEST_F(ServicesTest, MayLoseTheirInitializerToWhoeverHearsItsOutcome) {
  auto queue = std::make_unique<ServiceQueueInitializer>();
  queue->Add(_instant);
  // The queue is destroyed during its own Init, because the instant step succeeds at once. Init
  // must therefore not touch the queue after raising the event.
  queue->OnCompletedEvent.Add([&](auto&) { queue.reset(); });

  queue->Init();

  EXPECT_EQ(queue, nullptr);
}

}  // namespace
}  // namespace Game::Core
