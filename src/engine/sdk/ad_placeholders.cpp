#include "engine/sdk/ad_placeholders.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Engine::AdPlaceholder {
namespace {

constexpr int BANNER_ORDER = 10'000;
// One above the banner, so that a full-screen ad covers it too.
constexpr int FULL_SCREEN_ORDER = BANNER_ORDER + 1;
// Comes to 640 by 100 design units.
constexpr Vec2 BANNER_SIZE = Vec2{320, 50} * DESIGN_UNITS_PER_AD_UNIT;

// Greys, so that it is never taken for a part of the game.
constexpr Color BACKDROP = Color::Hex(0x1C1D21);
constexpr Color SURFACE = Color::Hex(0x33353C);
constexpr Color OUTLINE = Color::Hex(0x6B6F7B);
constexpr Color FAINT = Color::Hex(0xB4B8C4);

/// Stands in for the playing of a video: it counts down, and reports the end once.
class Playback : public Component {
 public:
  Playback(Image& progress, Text& status, Handler<> ended)
      : _progress(&progress), _status(&status), _ended(std::move(ended)) {}

 private:
  void OnUpdate() override {
    _played += Time::Delta();
    // Runs from 0 to 1 over the five seconds.
    _progress->SetFillAmount(_played / VIDEO_SECONDS);
    if (_played < VIDEO_SECONDS) {
      // Rounded up, so that it never promises 0 s while time is left: 0.3 s still reads as 1.
      _status->SetText(fmt::format("Reward in {} s", std::ceil(VIDEO_SECONDS - _played)));
      return;
    }
    _status->SetText("Reward earned");
    // Switched off before the handler runs, so that no later update can report the end again.
    SetEnabled(false);
    _ended();
  }

  Handle<Image> _progress;
  Handle<Text> _status;
  Handler<> _ended;
  float _played = 0;
};

/// Presses its object's button on the back key. It acts late in the frame, so that the ad still
/// covers whatever else listens to that key.
class BackKey : public Component {
 private:
  void OnLateUpdate() override {
    if (Input::WentDown(Key::Escape)) Object().Require<Button>().Clicked();
  }
};

void AddFrame(SceneObject& object, float radius, Handler<> clicked) {
  object.Add<Image>(SURFACE).SetRadius(radius);
  // A second image over the first draws only the border, 3 units wide.
  object.Add<Image>(OUTLINE).SetRadius(radius).SetBorder(3);
  object.Add<Button>().Clicked.Add(std::move(clicked));
}

Text& AddLine(SceneObject& parent, float y, std::string text, float size, Color color) {
  // The box is twice as high as the text size, and `y` counts upwards from the parent's centre.
  return parent.AddChild("Line")
      .Place(Anchor::CENTER, {560, size * 2}, {0, y})
      .Add<Text>(std::move(text), size, color);
}

SceneObject& ShowFullScreen(std::string format, const std::string& placement,
                            const Reactions& reactions) {
  auto& screen = Scenes::Instance().Persistent().AddChild("FullScreenAd");
  screen.Add<Canvas>(FULL_SCREEN_ORDER);
  // Touches beside the ad stop here and do not reach the game below.
  screen.Add<Image>(BACKDROP).CatchTouches();

  auto& content = screen.AddChild("AdContent").Place(Anchor::CENTER, {620, 620}, {0, 60});
  AddFrame(content, 32, reactions.clicked);
  AddLine(content, 80, "Placeholder ad", 60, WHITE);
  AddLine(content, -10, std::move(format), 40, FAINT);
  AddLine(content, -100, "Placement: " + placement, 28, FAINT);

  auto& close = screen.AddChild("CloseAd").Place(Anchor::TOP_RIGHT, {200, 88}, {-50, -50});
  // The closing handler is copied, because `reactions` is only a reference and the button outlives
  // this call. It runs last, when the screen is already inactive, so it may go on to show
  // something else.
  AddFrame(close, Image::ROUND, [&screen, closed = reactions.closed] {
    screen.SetActive(false);
    screen.Destroy();
    closed();
  });
  close.Add<Text>("Close", 34);
  close.Add<BackKey>();
  return screen;
}

}  // namespace

SceneObject& CreateBanner(BannerPosition position, Handler<> clicked) {
  auto& banner = Scenes::Instance().Persistent().AddChild("BannerAd");
  // Off before it gets any content, so nothing appears until the caller activates it.
  banner.SetActive(false);
  banner.Place(position == BannerPosition::TopCenter ? Anchor::TOP : Anchor::BOTTOM, BANNER_SIZE);
  banner.Add<Canvas>(BANNER_ORDER);
  AddFrame(banner, 0, std::move(clicked));
  banner.Add<Text>("Placeholder banner ad", 34);
  return banner;
}

void ShowInterstitial(const std::string& placement, const Reactions& reactions) {
  ShowFullScreen("Interstitial", placement, reactions);
}

void ShowVideo(const std::string& placement, const Reactions& reactions) {
  auto& screen = ShowFullScreen("Rewarded video", placement, reactions);
  // The content reaches from 370 down to -250 about the centre, so the bar at -310 and the status
  // line at -380 lie clear below it.
  auto& bar = screen.AddChild("Progress").Place(Anchor::CENTER, {620, 20}, {0, -310});
  bar.Add<Image>(SURFACE).SetRadius(Image::ROUND);
  // Lies over the grey image on the same object, which remains visible as the unfilled track.
  auto& progress = bar.Add<Image>(WHITE).SetRadius(Image::ROUND).SetFillAmount(0);
  // The line starts empty, as the first update writes it. The close button works from the start,
  // and closing early takes the countdown away with the screen, before `watched` is called.
  screen.Add<Playback>(progress, AddLine(screen, -380, {}, 36, WHITE), reactions.watched);
}

}  // namespace Engine::AdPlaceholder
