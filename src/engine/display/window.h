#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/shape.h"

namespace Engine {

class Renderer;

struct WindowOptions {
  std::string title;
  /// In pixels. Without one, the window is 9:16 and fits the display.
  std::optional<Vec2Int> size;
  /// Needs no display and is never seen, but draws as a real window does.
  bool offscreen = false;
};

/// The application's one window, as a `Global`. Once open it shows every frame that differs from
/// the one before, feeds `Input`, keeps `Screen` at its size, and pauses the application while it
/// is minimised or out of focus. Closing it asks the application to quit, and so do SIGINT and
/// SIGTERM where `EndOnQuitSignals` watches for them.
class Window {
 public:
  Window();
  ~Window();

  /// Open it before the first scene is built. Throws `std::runtime_error` if there is no display.
  void Open(const WindowOptions& options);

  /// Handles the system's pending events. If there are none, sleeps up to `patience` seconds for
  /// the next.
  void PumpEvents(double patience = 0);

  /// Asks the system to restore the window and give it the focus, if it is open.
  void BringForward();

  /// Draws out of sight, and so works without an open window too.
  Bitmap Capture(const DrawList& list);

  /// Null until something has needed it.
  Renderer* GetRenderer() const;

 private:
  struct Native;

  void DrawIfChanged();

  std::unique_ptr<Native> _native;
  DrawList _shown;
};

}  // namespace Engine
