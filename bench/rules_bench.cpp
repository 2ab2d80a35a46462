#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/classes/class_list.h"
#include "data/library/library_service.h"
#include "data/model/game_data_manifest.h"
#include "data/serial/xml/xml_deserializer.h"
#include "data/user/user_service.h"
#include "engine/core/global.h"
#include "framework/services/service_locator.h"
#include "rules/actions/action_call_service.h"
#include "rules/actions/user_action.h"
#include "rules/conditions/condition.h"

namespace {

using namespace Game;
using namespace Game::Core::Service;

constexpr double FRAMES_PER_SECOND = 60;

constexpr auto GAME_DATA = R"(<root>
  <item id="gold"/><item id="hint"/><flag id="bought"/>
  <static_user_action id="buy">
    <available><condition_compare_int value1="gold.count" compare="le" value2="0"/></available>
    <operation><user_operation_list><operations>
      <element><user_operation_add_int object="gold" param_int="count" value="-1"/></element>
      <element><user_operation_add_int object="hint" param_int="count" value="1"/></element>
      <element><user_operation_set_bool object="bought" param_bool="value" value="true"/></element>
    </operations></user_operation_list></operation>
  </static_user_action>
</root>)";

/// Leaves the disk out of the measurement.
class UnsavedProfile : public User::IUserService {
 public:
  void Init() override { OnCompletedEvent(*this); }
  void SaveUser() override {}
};

/// Reads a document of game data, with the services that reading needs.
void LoadGameData(std::string_view document) {
  auto& services = Core::ServiceLocator::Instance();
  services.RegisterService<IActionCallService>(std::make_unique<ActionCallService>());
  services.RegisterService<Library::ILibraryService>(
      std::make_unique<Library::LibraryNodeService>());
  services.RegisterService<User::IUserService>(std::make_unique<UnsavedProfile>());

  auto& manifest = Data::GameDataManifest::Manifest();
  manifest.Init(Data::GeneratedBasicClasses());
  Core::Serial::Xml::XMLDeserializer reader;
  manifest.Attach(reader);
  reader.Deserialize(document, reader.Document());
}

Data::Actions::UserAction& LoadAction() {
  LoadGameData(GAME_DATA);
  return *Library::FindLibraryObject<Data::Actions::StaticUserAction>("buy");
}

/// An action with a condition and three operations, for a user with so many stored parameters. It
/// must stay under 1% of a frame, which is to say that `per_frame` is over 100.
void RunAction(benchmark::State& state) {
  Data::Actions::UserAction& action = LoadAction();
  Data::User::UserModel user;
  Data::User::BaseUserParams::Values stored;
  for (int i = 0; i < state.range(); ++i) stored.Set("level_" + std::to_string(i) + ".stars", "3");
  user.UserParams().Update(stored);

  for ([[maybe_unused]] const auto iteration : state) action.Invoke(user);

  if (user.UserParams().GetValue<int>("hint.count") != state.iterations()) {
    state.SkipWithError("The action did not run every time.");
  }
  state.counters["per_frame"] =
      benchmark::Counter(1 / FRAMES_PER_SECOND, benchmark::Counter::kIsIterationInvariantRate);
  Engine::ReleaseGlobals();
}
BENCHMARK(RunAction)->Arg(10)->Arg(10'000);

/// Reads `document` at each iteration, then does `work` with what it read, and counts the time per
/// condition, of which the state's range tells the number.
void TimePerCondition(
    benchmark::State& state, const std::string& document,
    const std::function<void()>& work = [] {}) {
  for ([[maybe_unused]] const auto iteration : state) {
    LoadGameData(document);
    work();
    state.PauseTiming();
    Engine::ReleaseGlobals();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range());
  state.counters["per_condition"] = benchmark::Counter(
      static_cast<double>(state.range()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Reads game data with so many named conditions, each holding the next in chains of a thousand, as
/// start-up does. Checking that no condition contains itself takes time in proportion to their
/// number, and so should the whole read.
void ReadLinkedConditions(benchmark::State& state) {
  constexpr int CHAIN = 1000;
  std::string document = "<root>";
  for (int i = 0; i < state.range(); ++i) {
    // The last of each chain holds no other.
    const std::string negation =
        (i + 1) % CHAIN == 0
            ? "<condition_not><condition><condition_true/></condition></condition_not>"
            : fmt::format(R"(<condition_not condition="c{}"/>)", i + 1);
    document += fmt::format(
        R"(<static_condition id="c{}"><condition>{}</condition></static_condition>)", i, negation);
  }
  document += "</root>";
  TimePerCondition(state, document);
}
BENCHMARK(ReadLinkedConditions)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(40'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

/// Reads game data with so many named conditions, each holding the next two, and subscribes to and
/// evaluates the first, as a trigger does at start-up. There are exponentially many paths from the
/// first to the last, but each walk steps on each condition once, so this too should take time in
/// proportion to their number.
void ReadSharedConditions(benchmark::State& state) {
  std::string document = R"(<root><item id="gold"/>)";
  for (int i = 0; i < state.range(); ++i) {
    document += fmt::format(
        R"(<static_condition id="c{}"><condition><condition_{}><conditions><element>c{}</element>)"
        "<element>c{}</element></conditions></condition_{}></condition></static_condition>",
        i, i % 2 == 0 ? "and" : "or", i + 1, i + 2, i % 2 == 0 ? "and" : "or");
  }
  for (const auto last : {state.range(), state.range() + 1}) {
    document += fmt::format(
        R"(<static_condition id="c{}"><condition><condition_item_count item="gold" compare="ge"/>)"
        "</condition></static_condition>",
        last);
  }
  document += "</root>";
  TimePerCondition(state, document, [] {
    Data::User::UserModel user;
    auto& first = *Library::FindLibraryObject<Data::Condition::Condition>("c0");
    const Engine::Handler<> callback = [] {};
    first.Subscribe(user, callback);
    benchmark::DoNotOptimize(first.Validate(user));
    first.Unsubscribe(user, callback);
  });
}
BENCHMARK(ReadSharedConditions)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1'000)
    ->Arg(2'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
