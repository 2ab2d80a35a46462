#pragma once

#include <string>

#include "engine/sdk/ad_sdk.h"
#include "engine/tasks/routines.h"

namespace Engine {

/// The ad SDK of a build that has no advertising partner. It needs no key, is ready a frame after
/// it was started, and always says that consent is needed.
class LocalAdSdk : public IAdSdk {
 public:
  void SetKey(const std::string& /*key*/) override {}
  void Initialize() override;
  bool IsInitialized() const override { return _initialized; }

 private:
  Task<> FinishInitializing();

  bool _initialized = false;
  Routines _routines{"Ad SDK"};
};

}  // namespace Engine
