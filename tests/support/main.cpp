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
// whose memory that is. This version of cairo does not free the callbacks of a surface that
// watches drawing, 32 bytes each, with which a drawing is held to its budget.
extern "C" int dlclose(void* /*library*/) { return 0; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:cairo_surface_observer_add_\n";
}
// This compiler's runtime guesses the bounds of a block of a loaded library's thread-local storage
// from the 16 bytes before it whenever the block starts 16 bytes past a page. Today's C library
// puts no bounds there, so now and then the leak check at exit scans from a wild address and
// crashes. Not following those blocks hides no leak: they and the thread's table of them are on the
// heap, reached from the thread's own storage, and are scanned with the rest of it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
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
