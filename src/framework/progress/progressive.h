#pragma once

#include <string>

#include "engine/core/event.h"

namespace Game::Core::Util::Progress {

/// A loading step that tells how far it has come, from 0 to 1, and how much it counts.
class IProgressive : public virtual Engine::Tracked {
 public:
  IProgressive() = default;
  IProgressive(const IProgressive&) = delete;
  IProgressive& operator=(const IProgressive&) = delete;
  virtual ~IProgressive() = default;

  Engine::Event<float> EventProgress;

  virtual float CurrentProgress() const = 0;
  virtual float Weight() const = 0;
  virtual std::string ProgressiveDebugName() const = 0;
  virtual void Report(float value) = 0;
};

/// A source that remembers what it is told, and raises its event when that changes.
class ProgressiveBase : public IProgressive {
 public:
  float CurrentProgress() const override { return _progress; }
  std::string ProgressiveDebugName() const override { return _debugName; }
  void Report(float value) override;

 protected:
  explicit ProgressiveBase(std::string debugName);

 private:
  std::string _debugName;
  float _progress = 0;
};

/// The plain source, of a fixed weight.
class Progressive : public ProgressiveBase {
 public:
  Progressive(std::string debugName, float weight, Engine::Handler<float> report = {});

  float Weight() const override { return _weight; }

 private:
  float _weight;
};

}  // namespace Game::Core::Util::Progress
