// Where there is no graphics card, SDL draws with its software renderer. It places corners on
// whole pixels and does not filter pictures, but each screen must look as the card draws it.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/display/window.h"
#include "engine/graphics/image_codec.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/view.h"
#include "play/level_fixture.h"
#include "support/scoped_environment.h"

namespace Testing {
namespace {

using Engine::Bitmap;
using Engine::Vec2Int;

/// In any channel, past the range of the pixels around the same place in the other picture.
constexpr int TOLERANCE = 24;
/// The share of pixels that may be further: where a small screen shows a picture's fine detail, a
/// texel that one renderer takes whole and the other mixes with its neighbours.
constexpr double UNLIKE_SHARE = 0.004;

/// Screens from a small phone's to a large tablet's.
class SoftwareDrawingTest : public LevelFixture, public testing::WithParamInterface<Vec2Int> {
 protected:
  /// Draws the screen as it stands with each renderer, and compares the two.
  void ExpectAlike(std::string_view screen) {
    Engine::UpdateLayout();
    const Engine::DrawList list = Engine::View::Paint();
    const Bitmap card = Draw(_card, "opengl", list);
    const Bitmap software = Draw(_software, "software", list);
    const Bitmap cardMeans = Means(card);
    const Bitmap softwareMeans = Means(software);
    const long unlike = Unlike(softwareMeans, cardMeans);
    const auto allowed = static_cast<long>(UNLIKE_SHARE * card.Width() * card.Height());
    if (unlike <= allowed) return;

    const auto saved = std::filesystem::path(testing::TempDir()) /
                       fmt::format("{}-{}x{}", screen, card.Width(), card.Height());
    Engine::SavePng(card, saved.string() + "-opengl.png");
    Engine::SavePng(software, saved.string() + "-software.png");
    ADD_FAILURE() << screen << ": " << unlike << " pixels differ, more than " << allowed << "; see "
                  << saved << "-*.png";
  }

 private:
  static Bitmap Draw(Engine::Window& window, const std::string& driver,
                     const Engine::DrawList& list) {
    const ScopedEnvironment chosen("SDL_RENDER_DRIVER", driver);
    return window.Capture(list);
  }

  /// Each pixel the mean of the nine around it. A line a texel wide that one renderer filters over
  /// two pixels and the other puts on one is alike.
  static Bitmap Means(const Bitmap& shot) {
    Bitmap means(shot.Width(), shot.Height());
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        std::array<int, 3> sum{};
        for (int row = y - 1; row <= y + 1; ++row) {
          for (int column = x - 1; column <= x + 1; ++column) {
            const Engine::Pixel near = shot.At(std::clamp(column, 0, shot.Width() - 1),
                                               std::clamp(row, 0, shot.Height() - 1));
            sum = {sum[0] + near.r, sum[1] + near.g, sum[2] + near.b};
          }
        }
        means.At(x, y) = {static_cast<std::uint8_t>(sum[0] / 9),
                          static_cast<std::uint8_t>(sum[1] / 9),
                          static_cast<std::uint8_t>(sum[2] / 9), 255};
      }
    }
    return means;
  }

  /// How far the pixel of `shot` is from any mix of the pixels around the same place in `other`,
  /// in the channel where it is furthest. A corner that one renderer puts a pixel away, or a pixel
  /// between two of a picture's, is near.
  static int Distance(const Bitmap& shot, const Bitmap& other, int x, int y) {
    const Engine::Pixel pixel = shot.At(x, y);
    const auto distance = [&](auto channel) {
      int low = 255;
      int high = 0;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, shot.Height() - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, shot.Width() - 1);
             ++column) {
          low = std::min<int>(low, other.At(column, row).*channel);
          high = std::max<int>(high, other.At(column, row).*channel);
        }
      }
      return std::max({low - pixel.*channel, pixel.*channel - high, 0});
    };
    return std::max(
        {distance(&Engine::Pixel::r), distance(&Engine::Pixel::g), distance(&Engine::Pixel::b)});
  }

  static long Unlike(const Bitmap& one, const Bitmap& other) {
    long unlike = 0;
    for (int y = 0; y < one.Height(); ++y) {
      for (int x = 0; x < one.Width(); ++x) {
        if (std::max(Distance(one, other, x, y), Distance(other, one, x, y)) > TOLERANCE) ++unlike;
      }
    }
    return unlike;
  }

  Engine::Window _card;
  Engine::Window _software;
};

TEST_P(SoftwareDrawingTest, DrawsEveryScreenAsTheGraphicsCardDoes) {
  Begin(GetParam());
  AwaitSight("consent_accept");
  AwaitLevel();
  ExpectAlike("consent");
  Click("consent_accept");
  ExpectAlike("tutorial");
  FinishLevel();
  ExpectAlike("complete");

  Click("complete_menu");
  ExpectAlike("start");
  Click("settings");
  ExpectAlike("settings");
  PressBack();
  Click("tab_packs");
  ExpectAlike("packs");

  Click("tab_play");
  StartLevel();
  FindOne();
  Run(SETTLE);
  ExpectAlike("level");
  ZoomIn(7);
  ExpectAlike("zoomed");
  Click("pause");
  ExpectAlike("paused");
}

INSTANTIATE_TEST_SUITE_P(Screens, SoftwareDrawingTest,
                         testing::Values(Vec2Int{180, 320}, Vec2Int{720, 1280}, Vec2Int{1080, 1920},
                                         Vec2Int{1536, 2048}, Vec2Int{2048, 2732}),
                         [](const auto& screen) {
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
}  // namespace Testing
