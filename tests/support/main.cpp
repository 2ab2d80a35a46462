#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace {

using Engine::Log::Level;

/// Keeps one test's process-wide state from the next.
class ReleaseGlobalsAfterEachTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& /*test*/) override { Engine::ReleaseGlobals(); }
};

void FailOnLoggedError(Level level, std::string_view message) {
  if (level == Level::Error) ADD_FAILURE() << "Logged error: " << message;
  if (level == Level::Warning) std::cout << "Logged warning: " << message << '\n';
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The graphics driver never frees some of its memory. Keeping it loaded lets the leak checker see
// whose memory that is.
extern "C" int dlclose(void* /*library*/) { return 0; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa.so\n";
}
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // No game that a test starts may reach the desktop of whoever runs it.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  // The list takes ownership.
  testing::UnitTest::GetInstance()->listeners().Append(new ReleaseGlobalsAfterEachTest);
  Engine::Log::Redirect(FailOnLoggedError);
  return RUN_ALL_TESTS();
}
