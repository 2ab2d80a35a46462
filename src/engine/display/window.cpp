#include "engine/display/window.h"

#include <fmt/format.h>
#include <wayland-client-core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/device/quit_signals.h"
#include "engine/display/renderer.h"
#include "engine/display/screen.h"
#include "engine/display/system_input.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/view.h"

namespace Engine {
namespace {

constexpr float SHARE_OF_DISPLAY = 0.9F;
constexpr Vec2Int SMALLEST_SIZE{180, 320};

/// Whether the Wayland library is to keep quiet, as it is while SDL looks for a display.
std::atomic<bool>& QuietDisplayLibrary() {
  static std::atomic<bool> quiet;
  return quiet;
}

/// Takes a line of the Wayland library's own. While SDL looks for a display, the library complains
/// of the displays that are not there (of XDG_RUNTIME_DIR, say), before the game can say in one
/// line which display it could not open; so those lines go to the debug log. Later ones go to
/// standard error, as they would without the game.
void LogDisplayLibrary(const char* format, va_list arguments) {
  if (!QuietDisplayLibrary()) {
    std::vfprintf(stderr, format, arguments);
    return;
  }
  std::array<char, 512> text{};
  std::vsnprintf(text.data(), text.size(), format, arguments);
  std::string_view line = text.data();
  if (line.ends_with('\n')) line.remove_suffix(1);
  Log::Debug("Display library: {}", line);
}

/// Names the displays that the environment leads to, as none of them could be opened.
std::string NoDisplay() {
  std::vector<std::string> tried;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* display = std::getenv(variable);
    if (display && *display) tried.push_back(fmt::format("{}={}", variable, display));
  }
  if (tried.empty()) return "No display: neither DISPLAY nor WAYLAND_DISPLAY is set.";
  return fmt::format("No display: nothing answers at {}.", fmt::join(tried, " or "));
}

/// SDL's video and events, for as long as it lives.
class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    // SIGINT and SIGTERM are left to `EndOnQuitSignals`, which wakes the loop with a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL takes an empty SDL_VIDEODRIVER for none, and so does the game.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverChosen = chosen != nullptr && *chosen != '\0';
    wl_log_set_handler_client(&LogDisplayLibrary);
    QuietDisplayLibrary() = true;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    QuietDisplayLibrary() = false;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw std::runtime_error(fmt::format("No display: {}", SDL_GetError()));

    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error(NoDisplay());
    }
    SetQuitWaker(&PushQuitEvent);
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() {
    SetQuitWaker(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

 private:
  /// Safe on any thread.
  static void PushQuitEvent() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  }
};

Vec2Int SizeForDisplay() {
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return Screen::DESIGN_SIZE;
  const Vec2 size =
      FitInside(Screen::DESIGN_SIZE.ToVec2(), Vec2Int{room.w, room.h}.ToVec2() * SHARE_OF_DISPLAY);
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

SdlPtr<SDL_Window> CreateWindow(const WindowOptions& options) {
  const Vec2Int size = options.size ? *options.size : SizeForDisplay();
  // It is shown once it has a renderer, as making one may replace the window and flicker.
  SdlPtr<SDL_Window> window(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  return window;
}

}  // namespace

struct Window::Native {
  explicit Native(const WindowOptions& options)
      : video(options.offscreen),
        window(CreateWindow(options)),
        renderer(*window, !options.offscreen) {}

  /// In the units of the system's events, which on a dense display are larger than pixels.
  Vec2 SizeInPoints() const {
    Vec2Int size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size.ToVec2();
  }

  void MeasureScreen() const {
    Vec2Int size;
    SDL_GetRendererOutputSize(&renderer.Device(), &size.x, &size.y);
    Screen::Resize(size);
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr);
    if (dpi > 0) Screen::SetDpi(dpi);
  }

  /// Gives whether the window needs painting again.
  bool Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        QuitTakenUp();
        Application::Current().RequestQuit();
        return false;
      case SDL_RENDER_DEVICE_RESET:
        renderer.ForgetTextures();
        return true;
      case SDL_WINDOWEVENT:
        return Handle(event.window);
      default:
        if (!Application::Current().Paused()) ForwardInput(event, SizeInPoints());
        return false;
    }
  }

  bool Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        MeasureScreen();
        return true;
      case SDL_WINDOWEVENT_EXPOSED:
        return true;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
        return UpdatePause();
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        unfocused = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
        minimised = minimised && unfocused;
        return UpdatePause();
      default:
        return false;
    }
  }

  /// What the game shows on pausing, such as its pause menu, is painted before it goes to sleep.
  bool UpdatePause() const {
    Application::Current().SetPaused(minimised || unfocused);
    return !minimised;
  }

  VideoSystem video;
  SdlPtr<SDL_Window> window;
  Renderer renderer;
  bool minimised = false;
  bool unfocused = false;
};

Window::Window() = default;

Window::~Window() = default;

void Window::Open(const WindowOptions& options) {
  _native.reset();
  _native = std::make_unique<Native>(options);
  SDL_SetWindowMinimumSize(_native->window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
  SDL_ShowWindow(_native->window.get());
  SDL_StopTextInput();
  _native->MeasureScreen();
  Frame::On(Phase::Draw).Add(this, &Window::DrawIfChanged);
}

void Window::PumpEvents(double patience) {
  bool damaged = false;
  SDL_Event event;
  int pending = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(patience * 1000)));
  for (; pending != 0; pending = SDL_PollEvent(&event)) damaged = _native->Handle(event) || damaged;
  if (!damaged) return;

  _shown = {};
  if (Application::Current().Paused()) {
    UpdateLayout();
    DrawIfChanged();
  }
}

void Window::BringForward() {
  if (!_native) return;
  SDL_Window* window = _native->window.get();
  if (_native->minimised) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

Bitmap Window::Capture(const DrawList& list) {
  if (!_native) {
    _native = std::make_unique<Native>(WindowOptions{.size = SMALLEST_SIZE, .offscreen = true});
  }
  return _native->renderer.Capture(list);
}

Renderer* Window::GetRenderer() const { return _native ? &_native->renderer : nullptr; }

void Window::DrawIfChanged() {
  DrawList list = View::Paint();
  if (list == _shown) return;
  _shown = std::move(list);
  _native->renderer.Present(_shown);
  Screen::Drawn()();
}

}  // namespace Engine
