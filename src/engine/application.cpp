/*
 * Drives the program frame by frame: a step runs the phases of `Frame` in a fixed order, resumes
 * routines after the hooks of some phases, and updates the scenes in between. The constructor
 * registers the instance and its hooks in the globals, where the rest of the engine finds them. A
 * paused step ends after the Tasks phase.
 */
#include "engine/application.h"

#include <stdexcept>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/routines.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer_router.h"

namespace Engine {
namespace {

struct Running {
  Application* application = nullptr;
};

void RunWithRoutines(Phase phase) {
  Frame::Run(phase);
  ResumeRoutines(phase);
}

}  // namespace

Application::Application(AppInfo info, const IClock& clock) {
  auto& running = Global<Running>();
  // Checked before anything is stored, so a refused second application leaves the first one's
  // clock, info and hooks as they were.
  if (running.application) throw std::logic_error("An application is already running.");
  running.application = this;
  Global<AppInfo>() = std::move(info);
  Global<Time>().Use(clock);
  Frame::On(Phase::Input).Add([this] {
    if (_paused) return;
    Global<Input>().BeginFrame();
    Global<PointerRouter>().Route();
  });
  Frame::On(Phase::Layout).Add(&UpdateLayout);
  Frame::OnPause().Add([](bool /*paused*/) { Global<Input>().ReleaseEverything(); });
}

// NOLINTNEXTLINE(bugprone-exception-escape): the hooks that it runs are guarded.
Application::~Application() {
  auto& scenes = Scenes::Instance();
  scenes.NotifyQuit();
  scenes.DestroyEverything();
  ReleaseGlobals();
}

Application& Application::Current() {
  auto* application = Global<Running>().application;
  if (!application) throw std::logic_error("No application is running.");
  return *application;
}

void Application::Step() {
  if (!_paused) Global<Time>().BeginFrame();
  // Input and task handlers may change the pause. The scenes run only if the step was unpaused
  // both before and after them: one that resumes here has not begun a frame of `Time`, so its
  // scenes wait for the next step.
  const bool wasPaused = _paused;
  Frame::Run(Phase::Input);
  RunWithRoutines(Phase::Tasks);
  if (wasPaused || _paused) return;

  auto& scenes = Scenes::Instance();
  scenes.LoadRequested();
  scenes.RunFirstFrames();
  scenes.Update();
  RunWithRoutines(Phase::Animate);
  // What appeared since the frame began sets itself up before it is first drawn.
  scenes.RunFirstFrames();
  scenes.LateUpdate();
  Frame::Run(Phase::Layout);
  Frame::Run(Phase::Draw);
  RunWithRoutines(Phase::EndOfFrame);
  scenes.DestroyDoomed();
}

void Application::SetPaused(bool paused) {
  // The new state is stored before the handlers run, so `Paused()` agrees with their argument.
  // Setting the same state again ends here and notifies nobody.
  if (std::exchange(_paused, paused) == paused) return;
  if (!paused) Global<Time>().SkipAhead();
  for (const auto& handler : Frame::OnPause().Snapshot()) {
    Guarded("Pause", [&] { handler(paused); });
  }
  Scenes::Instance().NotifyPause(paused);
}

}  // namespace Engine
