/*
 * Opens a real window offscreen and checks how it reacts to system events, when it redraws and
 * when its loop ends. Events go through SDL's own queue, are pumped into the engine and are
 * followed by frames, so the whole route from the system to a widget is covered. A counter tied to
 * the screen's drawn event shows whether a repaint took place.
 */
#include "engine/display/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "engine/display/graphics_info.h"
#include "engine/display/run_loop.h"
#include "engine/display/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "support/test_app.h"

namespace Engine {
namespace {

class OpenWindowTest : public testing::Test {
 protected:
  OpenWindowTest() {
    Global<Window>().Open({.size = Vec2Int{360, 640}, .offscreen = true});
    Screen::Drawn().Add([this] { ++_drawn; });
    // Lets the drawing caused by opening the window finish before the counter is reset, so that
    // the tests count only their own repaints.
    Run();
    _drawn = 0;
  }

  void Run() {
    Global<Window>().PumpEvents();
    _app.Step(5);
  }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    Run();
  }

  void Send(SDL_WindowEventID id) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
  }

  Testing::TestApp _app;
  SceneObject& _root = Scenes::Instance().Active();
  int _drawn = 0;
};

TEST_F(OpenWindowTest, DrawsOnlyWhenSomethingVisibleHasChanged) {
  auto& shown = _root.AddChild("Shown").Add<Image>();
  auto& hidden = _root.AddChild("Hidden");
  hidden.Add<Canvas>().SetEnabled(false);
  Run();
  EXPECT_EQ(_drawn, 1);

  // Neither change can be seen: the new image is under a disabled canvas, and the shown one is
  // white already.
  hidden.Add<Image>();
  shown.SetColor(WHITE);
  Run();
  EXPECT_EQ(_drawn, 1);

  shown.SetColor(BLACK);
  Run();
  EXPECT_EQ(_drawn, 2);
}

TEST_F(OpenWindowTest, PausesWhileMinimisedOrOutOfFocusButStillRepaints) {
  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(_app.App().Paused());
  const int drawnBefore = _drawn;
  Send(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_EQ(_drawn, drawnBefore + 1);

  Send(SDL_WINDOWEVENT_MINIMIZED);
  Send(SDL_WINDOWEVENT_RESTORED);
  // Being restored is not enough, because the focus lost at the start has not come back yet.
  EXPECT_TRUE(_app.App().Paused());
  Send(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(_app.App().Paused());
}

TEST_F(OpenWindowTest, TheSystemsClicksAndTouchesLandWhereThingsAreDrawn) {
  int clicks = 0;
  auto& corner = _root.AddChild("Corner").Place(Anchor::TOP_RIGHT, {100, 100});
  corner.Add<Button>().Clicked.Add([&] { ++clicks; });

  for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
    const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // The point is in window pixels counted from the top left, 20 in from the right edge and 20
    // down.
    Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = 340, .y = 20}});
  }
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    // SDL gives touches as fractions of the window, so this is about 342 of 360 across and 13 of
    // 640 down, inside the same corner.
    Send({.tfinger = {.type = type, .fingerId = 71, .x = 0.95F, .y = 0.02F}});
  }
  EXPECT_EQ(clicks, 2);

  // The system's back key arrives as Escape.
  Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_AC_BACK}}});
  EXPECT_TRUE(Input::IsHeld(Key::Escape));
}

TEST_F(OpenWindowTest, TheLoopRunsUntilTheWindowIsClosed) {
  int frames = 0;
  Frame::On(Phase::EndOfFrame).Add([&] {
    SDL_Event quit{.type = SDL_QUIT};
    // The request is made as the third frame ends, so the loop meets it in the fourth, which still
    // runs to its end.
    if (++frames == 3) SDL_PushEvent(&quit);
  });
  RunUntilQuit(_app.App());
  EXPECT_EQ(frames, 4);
}

TEST_F(OpenWindowTest, NamesItsGraphicsDevice) {
  const GraphicsInfo info = GraphicsInfo::Current();
  EXPECT_NE(info.api, GraphicsApi::None);
  EXPECT_FALSE(info.name.empty());
}

}  // namespace
}  // namespace Engine
