#include "data/config/start_up_step.h"

#include <algorithm>
#include <utility>

#include "data/config/global_settings.h"
#include "engine/core/global.h"
#include "engine/web/web_request.h"

namespace Game::Core::Service {
namespace {

/// Seconds, short enough that a request sent past the deadline fails within a frame.
constexpr double MOMENT = 0.001;

/// The beginning of this application's start, once it is known.
struct StartBeginning {
  std::optional<double> at;
};

}  // namespace

StartUpStep::StartUpStep(std::string name, Util::Progress::ProgressInspector* aggregate)
    : _name(std::move(name)),
      _aggregate(aggregate),
      _own(_name + " progress", 1),
      _whole(aggregate ? static_cast<IProgressive&>(*aggregate) : _own) {
  Count(_own);
  _whole.EventProgress.Add(this, [this](float progress) { EventProgress(progress); });
}

void StartUpStep::Count(IProgressive& source) {
  if (_aggregate) _aggregate->RegisterProgressive(source);
}

void StartUpDeadline::Carry(std::optional<double> began) {
  Engine::Global<StartBeginning>().at = began;
}

double StartUpDeadline::Began() {
  auto& beginning = Engine::Global<StartBeginning>().at;
  if (!beginning) beginning = Engine::WebClock().Monotonic();
  return *beginning;
}

double StartUpDeadline::Timeout() {
  const double due = Began() + Settings::GlobalSettings::DataLocal().requestDeadline;
  return std::max(due - Engine::WebClock().Monotonic(), MOMENT);
}

}  // namespace Game::Core::Service
