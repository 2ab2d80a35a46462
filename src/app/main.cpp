#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

#include "app/launch.h"
#include "app/options.h"
#include "engine/application.h"
#include "engine/core/global.h"
#include "engine/device/quit_signals.h"
#include "engine/display/run_loop.h"
#include "engine/display/window.h"
#include "engine/sdk/desktop_notifier.h"
#include "engine/sdk/installed_sdk.h"

#ifdef __SANITIZE_ADDRESS__
// Cairo never frees the callbacks of a surface that watches drawing, 32 bytes each, with which an
// SVG drawing is held to its budget.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:cairo_surface_observer_add_\n";
}
#endif

namespace {

/// As for any command whose command line is wrong.
constexpr int USAGE_ERROR = 2;

/// Runs the game until it quits. Tells whether it is to start again, with what `restart` carries.
bool Play(const Veldra::Options& options, Veldra::Restart& restart) {
  const auto settings = Veldra::LoadSettings(options);
  bool again = false;

  Engine::Application application(
      {.persistentDataPath = options.dataDir, .assetsPath = options.assets});
  Engine::Global<Engine::Window>().Open(
      {.title = Engine::AppInfo::Current().productName, .size = options.size});
  Engine::InstallSdk<Engine::INotificationSdk>(
      std::make_unique<Engine::LocalNotificationSdk>(std::make_unique<Engine::DesktopNotifier>()));
  Veldra::Launch(
      settings,
      [&](const Veldra::Restart& next) {
        again = true;
        restart = next;
        application.RequestQuit();
      },
      std::exchange(restart, {}));
  Engine::RunUntilQuit(application);
  return again;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Engine::EndOnQuitSignals(EXIT_SUCCESS);
    const auto options = Veldra::ParseOptions({argv, static_cast<std::size_t>(argc)});
    Veldra::Restart restart;
    while (options && Play(*options, restart)) {
    }
    return EXIT_SUCCESS;
  } catch (const Veldra::UsageError& error) {
    std::fprintf(stderr, "veldra: %s\n", error.what());
    return USAGE_ERROR;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "veldra: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
