#pragma once

#include <string>

#include "framework/progress/progress_inspector.h"

namespace Game::Core::Service {

/// The progress of a service that is one step of the start-up. The step has an item of weight 1 in
/// the start-up's aggregate, and what it tells its own listeners is the progress of the whole
/// aggregate.
class StartUpStep : public Util::Progress::IProgressive {
 public:
  float CurrentProgress() const override { return _whole.CurrentProgress(); }
  float Weight() const override { return _whole.Weight(); }
  std::string ProgressiveDebugName() const override { return _name; }
  void Report(float value) override { _whole.Report(value); }

 protected:
  /// Without an aggregate, the step's own item is the whole.
  StartUpStep(std::string name, Util::Progress::ProgressInspector* aggregate);

  void ReportOwnProgress(float value) { _own.Report(value); }
  /// Makes another source count in the aggregate.
  void Count(IProgressive& source);

 private:
  std::string _name;
  Util::Progress::ProgressInspector* _aggregate;
  Util::Progress::Progressive _own;
  IProgressive& _whole;
};

}  // namespace Game::Core::Service
