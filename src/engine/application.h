#pragma once

#include "engine/core/app_info.h"
#include "engine/core/clock.h"

namespace Engine {

/// The frame loop and the application's life. There is one at a time; the scenes and every
/// `Global` end with it. It needs no window: whoever owns it calls `Step`.
class Application {
 public:
  /// The clock must outlive the application.
  explicit Application(AppInfo info, const IClock& clock = SystemClock());
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// An orderly quit: components hear of it and are destroyed, and then the globals are.
  ~Application();

  static Application& Current();

  /// Runs one frame or, while paused, only its input and finished tasks.
  void Step();

  bool Paused() const { return _paused; }
  /// Frame time does not pass during a pause, and is not made up afterwards.
  void SetPaused(bool paused);

  /// Asks whoever steps the application to stop doing so and destroy it.
  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

 private:
  bool _paused = false;
  bool _quitRequested = false;
};

}  // namespace Engine
