#pragma once

#include <optional>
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

/// The one deadline of the start for what it waits for from the network: the build settings'
/// `requestDeadline`, counted on the web client's clock from the start's beginning and shared by
/// every request the start makes, so that however many it makes, the start reaches the menu in
/// time. When the game starts again in the same process after new game data failed, that is the
/// same start, and it carries its beginning over.
class StartUpDeadline {
 public:
  /// Sets this application's start to go on from an earlier one's beginning, or to begin afresh.
  static void Carry(std::optional<double> began);
  /// When the start began. Unless it was carried over, that is when this is first asked.
  static double Began();
  /// Seconds that a request sent now may take: what is left of the deadline, and at least a
  /// moment once it has passed, as a request without a timeout would never be given up.
  static double Timeout();
};

}  // namespace Game::Core::Service
