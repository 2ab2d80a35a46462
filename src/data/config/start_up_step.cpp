#include "data/config/start_up_step.h"

#include <utility>

namespace Game::Core::Service {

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

}  // namespace Game::Core::Service
