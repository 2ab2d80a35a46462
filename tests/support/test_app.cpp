#include "support/test_app.h"

#include <cmath>
#include <thread>
#include <utility>

#include "engine/device/url_opener.h"
#include "engine/tasks/background.h"

namespace Testing {

std::chrono::system_clock::time_point ManualClock::UtcNow() const {
  return _epoch + std::chrono::round<std::chrono::system_clock::duration>(
                      std::chrono::duration<double>(_elapsed));
}

TestApp::TestApp(std::filesystem::path assets) : _assets(std::move(assets)) { Relaunch(); }

void TestApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    _clock.Advance(FRAME);
    _application->Step();
  }
}

void TestApp::Run(double seconds) { Step(static_cast<int>(std::ceil(seconds / FRAME))); }

bool TestApp::RunUntil(const std::function<bool()>& done, double patience) {
  return StepUntil(done, patience, FRAME);
}

bool TestApp::AwaitReal(const std::function<bool()>& done, double patience) {
  return StepUntil(done, patience, 0);
}

bool TestApp::StepUntil(const std::function<bool()>& done, double patience, double frame) {
  const double deadline = Engine::SystemClock().Monotonic() + patience;
  while (!done()) {
    if (Engine::SystemClock().Monotonic() > deadline) return false;
    Engine::FinishBackgroundWork();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    _clock.Advance(frame);
    _application->Step();
  }
  return true;
}

void TestApp::Relaunch() {
  // Work that the application left to its workers runs on past its end, as it would in a game
  // that quits; a test that changes the data folder next must not race with it.
  _application.reset();
  Engine::FinishBackgroundWork();
  _application.emplace(Engine::AppInfo{.persistentDataPath = _data.Path(), .assetsPath = _assets},
                       _clock);
  // No test may open the developer's browser.
  Engine::UrlOpener::Instance().SetLauncher(nullptr);
}

}  // namespace Testing
