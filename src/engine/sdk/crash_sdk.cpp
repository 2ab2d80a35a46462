/*
 * Chooses the crash-reporting SDK and implements the local one, which turns each call into a line
 * of the debug log and answers the dependency check a frame later.
 */
#include "engine/sdk/crash_sdk.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/sdk/installed_sdk.h"

namespace Engine {
namespace {

// Waiting a frame keeps `done` from running inside CheckDependencies. It is taken by value, since
// the coroutine outlives that call.
Task<> ReportAvailable(Handler<int> done) {
  co_await NextFrame();
  done(ICrashSdk::DEPENDENCIES_AVAILABLE);
}

}  // namespace

ICrashSdk& ICrashSdk::Current() { return InstalledSdkOr<ICrashSdk, LocalCrashSdk>(); }

void LocalCrashSdk::CheckDependencies(Handler<int> done) {
  _routines.Start(ReportAvailable(std::move(done)));
}

void LocalCrashSdk::SetCrashUserId(const std::string& id) { Log::Debug("Crash user: {}", id); }

void LocalCrashSdk::SetCrashKey(const std::string& key, const std::string& value) {
  Log::Debug("Crash key: {} = {}", key, value);
}

void LocalCrashSdk::WriteCrashLog(const std::string& line) { Log::Debug("Crash log: {}", line); }

void LocalCrashSdk::SetAnalyticsUserId(const std::string& id) {
  Log::Debug("Analytics user: {}", id);
}

void LocalCrashSdk::LogEvent(const std::string& name, const EventParameters& parameters) {
  // Events are dropped until analytics is enabled, which it is not at first; the other calls are
  // logged regardless.
  if (_analyticsEnabled) Log::Debug("Analytics event: {} {}", name, ToText(parameters));
}

}  // namespace Engine
