#pragma once

#include <string>

#include "engine/core/handle.h"

namespace Game::Core::Service {

/// The trail of lines that is sent along with a crash report.
class ICrashLog : public virtual Engine::Tracked {
 public:
  virtual ~ICrashLog() = default;

  virtual void CrashlyticsLog(const std::string& line) = 0;
};

}  // namespace Game::Core::Service
