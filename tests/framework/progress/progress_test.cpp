/*
 * Checks that an inspector joins several progress sources into one value, the sum of weight times
 * progress divided by the total weight. Sources report by themselves, and the fixture records what
 * the inspector passes on.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/progress/progress_inspector.h"

namespace Game::Core::Util::Progress {
namespace {

using testing::ElementsAre;

class InspectorTest : public testing::Test {
 protected:
  InspectorTest() {
    _inspector.EventProgress.Add([this](float value) { _reports.push_back(value); });
  }

  ProgressInspector _inspector{"all"};
  Progressive _light{"light", 1};
  Progressive _heavy{"heavy", 3};
  std::vector<float> _reports;
};

TEST_F(InspectorTest, WeighsItsSourcesAndReportsOnlyChanges) {
  _inspector.RegisterProgressive(_light);
  _inspector.RegisterProgressive(_heavy);

  _light.Report(0.5F);
  _light.Report(0.5F);
  _heavy.Report(1);
  // The inspector reports 0.5 x 1/4 = 0.125, then (0.5 + 3)/4 = 0.875. A completed source falling
  // back to 0 changes nothing.
  _heavy.Report(0);

  EXPECT_THAT(_reports, ElementsAre(0.125F, 0.875F));
  EXPECT_EQ(_inspector.Weight(), 4);
}

TEST_F(InspectorTest, RefusesAPendingSourceTwiceButCountsACompleteOneAgain) {
  _inspector.RegisterProgressive(_heavy);
  EXPECT_THAT([&] { _inspector.RegisterProgressive(_heavy); },
              testing::ThrowsMessage<std::logic_error>("Progressive object already queued."));

  _heavy.Report(1);
  _inspector.RegisterProgressive(_heavy);

  // The completed source keeps its share, so its weight counts twice: 3 + 3.
  EXPECT_EQ(_inspector.Weight(), 6);
}

TEST_F(InspectorTest, ForgetsSourcesThatLeaveOrAreDestroyed) {
  auto doomed = std::make_unique<Progressive>("doomed", 4);
  _heavy.Report(1);
  for (auto* source : {&_heavy, &_light, doomed.get()}) _inspector.RegisterProgressive(*source);

  // Leaves without a report of its own: 0.75 does not appear again after 0.375.
  doomed.reset();
  _inspector.UnregisterProgressive(_light);
  _light.Report(1);
  _inspector.UnregisterProgressive(_heavy);
  _inspector.UnregisterProgressive(_heavy);

  // Registering gives 3/3, 3/4 and 3/8. Without the light source it is 3/3 again, and an empty
  // inspector stands at 0.
  EXPECT_THAT(_reports, ElementsAre(1, 0.75F, 0.375F, 1, 0));
  EXPECT_EQ(_inspector.Weight(), 0);
}

TEST_F(InspectorTest, NestsAndCanBeCleared) {
  ProgressInspector inner("inner");
  inner.RegisterProgressive(_heavy);
  _inspector.RegisterProgressive(inner);
  _inspector.RegisterProgressive(_light);

  // Half of the inner inspector, which weighs 3 of 4, makes 0.375.
  _heavy.Report(0.5F);
  _inspector.Clear();
  // Clearing twice reports 0 once, and sources that were cleared out are no longer heard.
  _inspector.Clear();
  _light.Report(1);

  EXPECT_THAT(_reports, ElementsAre(0.375F, 0));
}

}  // namespace
}  // namespace Game::Core::Util::Progress
