// A level-like screen, against the least that any program could do to show its two pictures.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "engine/application.h"
#include "engine/core/global.h"
#include "engine/display/renderer.h"
#include "engine/display/screen.h"
#include "engine/display/window.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"

namespace Engine {
namespace {

// Builds a widget tree in an offscreen window and times its frames against plain SDL calls that
// show the same two generated bitmaps on the same renderer. `Level` has to come first, since its
// constructor opens the window whose renderer `BarePictures` borrows. `Level` counts drawn frames
// through a handler on `Screen::Drawn()`, and that count also supplies the label's text, so each
// drawn frame gives the next one something new to show. `ChangingFrame` relies on this, while
// `StillFrame` leaves the label alone and reports the count's growth.
constexpr Vec2Int PICTURE_PIXELS{1200, 800};
// Both sides are 0.575 of the bitmap's, so the 3:2 shape is kept and drawing includes scaling
// down.
constexpr Vec2Int PICTURE_ON_SCREEN{690, 460};
constexpr int WIDGET_ROWS = 3;
constexpr int BADGES_PER_ROW = 10;  ///< Two widgets each: a disc and its caption.

Bitmap Picture(int seed) {
  Bitmap bitmap(PICTURE_PIXELS.x, PICTURE_PIXELS.y);
  // The product wraps modulo 2^32, as unsigned arithmetic does. The seed goes up before each use,
  // so `Picture(1)` starts with the second pixel of `Picture(0)`: the same pattern moved by one.
  for (Pixel& pixel : bitmap.Pixels()) pixel = Color::Hex(++seed * 2654435761U).ToPixel();
  return bitmap;
}

class Level {
 public:
  Level() {
    Global<Window>().Open({.size = Screen::DESIGN_SIZE, .offscreen = true});
    Screen::Drawn().Add([this] { ++_framesDrawn; });
    SceneObject& root = Scenes::Instance().Active();
    root.Add<Column>(12);
    _label = &root.AddChild("Timer").Dock(Anchor::TOP, 60).Add<Text>("", 44);
    for (int i = 0; i < WIDGET_ROWS; ++i) AddBadges(root.AddChild("Row").Dock(Anchor::TOP, 44));
    for (int i = 0; i < 2; ++i) {
      auto& frame = root.AddChild("Frame").Place(Anchor::CENTER, PICTURE_ON_SCREEN.ToVec2());
      frame.Add<Clip>(24);
      frame.AddChild("Picture").Add<Image>().SetTexture(std::make_shared<Texture>(Picture(i)));
    }
    // Draws twice up front, so that neither benchmark times the first frames of a newly built
    // tree.
    DrawWithNewLabel();
    DrawWithNewLabel();
  }

  int FramesDrawn() const { return _framesDrawn; }
  void Step() { _application.Step(); }

  void DrawWithNewLabel() {
    _label->SetText(std::to_string(_framesDrawn));
    Step();
  }

 private:
  static void AddBadges(SceneObject& row) {
    row.Add<Row>(16);
    for (int i = 0; i < BADGES_PER_ROW; ++i) {
      auto& badge = row.AddChild("Badge").Place(Anchor::CENTER, {44, 44});
      badge.Add<Image>(Color::Hex(0x2BC48A)).SetRadius(Image::ROUND);
      badge.Add<Text>(std::to_string(i), 26);
      badge.Add<Button>();
    }
  }

  // Declared first, so it is constructed before the constructor's body opens the window and adds
  // widgets.
  Application _application{{.assetsPath = DefaultAssetsPath()}};
  Text* _label = nullptr;
  int _framesDrawn = 0;
};

class BarePictures {
 public:
  explicit BarePictures(SDL_Renderer& device) : _device(&device) {
    for (int i = 0; i < 2; ++i) {
      const Bitmap picture = Picture(i);
      _textures[i].reset(SDL_CreateTexture(_device, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, picture.Width(),
                                           picture.Height()));
      // SDL copies the pixels into the texture, so the bitmap may go at the end of each pass.
      SDL_UpdateTexture(_textures[i].get(), nullptr, picture.Pixels().data(),
                        picture.BytesPerRow());
      SDL_SetTextureScaleMode(_textures[i].get(), SDL_ScaleModeLinear);
    }
    Draw();
  }

  void Draw() {
    SDL_RenderClear(_device);
    // The first picture covers y from 290 to 750, and the second starts at 290 + 460 + 12 = 762.
    SDL_Rect place{15, 290, PICTURE_ON_SCREEN.x, PICTURE_ON_SCREEN.y};
    for (const auto& texture : _textures) {
      SDL_RenderCopy(_device, texture.get(), nullptr, &place);
      place.y += place.h + 12;
    }
    SDL_RenderPresent(_device);
  }

 private:
  SDL_Renderer* _device;
  std::array<SdlPtr<SDL_Texture>, 2> _textures;
};

/// Reading a pixel back makes the driver finish what it would otherwise leave queued.
template <class Draw>
double SecondsToDraw(SDL_Renderer& device, Draw draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(&device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// `times_bare` should stay under 2. The two take turns, so other load weighs on both alike.
void ChangingFrame(benchmark::State& state) {
  Level level;
  SDL_Renderer& device = Global<Window>().GetRenderer()->Device();
  // Declared after `level`, so its textures are destroyed before the level and its application.
  BarePictures bare(device);
  double levelSeconds = 0;
  double bareSeconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const double seconds = SecondsToDraw(device, [&] { level.DrawWithNewLabel(); });
    // Only the level's time is reported as the iteration's; the bare drawing counts just in the
    // ratio below.
    state.SetIterationTime(seconds);
    levelSeconds += seconds;
    bareSeconds += SecondsToDraw(device, [&] { bare.Draw(); });
  }
  state.counters["times_bare"] = levelSeconds / bareSeconds;
}
BENCHMARK(ChangingFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

/// `frames_drawn` should be 0.
void StillFrame(benchmark::State& state) {
  Level level;
  // Read after the constructor's own frames, which therefore don't count. The difference is a
  // total for the run, not an average: one frame drawn in 1000 steps shows as 1.
  const int drawnBefore = level.FramesDrawn();
  for ([[maybe_unused]] auto iteration : state) level.Step();
  state.counters["frames_drawn"] = level.FramesDrawn() - drawnBefore;
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
