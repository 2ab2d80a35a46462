#pragma once

#include <string>
#include <vector>

#include "framework/progress/progressive.h"

namespace Game::Core::Util::Progress {

/// Combines any number of sources into one weighted progress, and is a source itself. It does not
/// own them: of one that completes it keeps only the weight, and one that is destroyed while
/// pending no longer counts.
class ProgressInspector : public ProgressiveBase {
 public:
  explicit ProgressInspector(std::string debugName);

  float Weight() const override;

  /// Registering a source that is still pending here is an exception.
  virtual void RegisterProgressive(IProgressive& source);
  /// Any complete source takes its weight away, as completed ones are not told apart.
  virtual void UnregisterProgressive(IProgressive& source);
  virtual void Clear();

 private:
  bool IsPending(IProgressive& source) const;
  void Release(IProgressive& source);
  void OnProgress(IProgressive& source, float value);
  void Recalculate();

  std::vector<Engine::Handle<IProgressive>> _queue;
  float _complete = 0;  ///< The weight of the sources that have completed.
};

/// Holds the inspector that the loading steps of the start-up share.
class ProgressInspectorProvider {
 public:
  static ProgressInspector& PreloaderProgress();

 private:
  ProgressInspector _preloaderProgress{"preloaderProgressInspector"};
};

}  // namespace Game::Core::Util::Progress
