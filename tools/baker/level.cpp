/*
 * Renders the background and one whole image for each difference, then cuts out a patch around the
 * pixels that changed. CutLevel drives the work: ChangedBox finds the change, TapArea enlarges it,
 * and FaultsOf judges the patch against those already cut for the same picture. Faults are
 * collected as lines and do not stop the run, whereas a scene of the wrong shape throws. Preview
 * puts the patches back over the background to show the result.
 */
#include "baker/level.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "baker/vision.h"

namespace Baker {
namespace {

/// A channel that moves by no more than this shows no edge where a patch ends.
constexpr int UNSEEN_STEP = 2;
/// Unchanged pixels around a change, so that a scaled patch blends into the background.
constexpr int MARGIN = 8;
// Even a change of one pixel gets a box at least this wide and high.
constexpr int MIN_PATCH_SIZE = 96;
// Holds for the longer side, with the margin included.
constexpr int MAX_PATCH_SIZE = 280;
constexpr int MIN_VISIBLE_AREA = 360;
/// Each find plays the next note of a scale, and the scale has this many.
constexpr std::size_t MAX_DIFFERENCES = 8;

// The largest gap in one channel decides: red 10 against 12 counts as equal, 10 against 13 as
// different. Alpha is ignored, as both renders have an opaque backdrop.
bool Differ(Pixel a, Pixel b) {
  return a != b && std::max({std::abs(Red(a) - Red(b)), std::abs(Green(a) - Green(b)),
                             std::abs(Blue(a) - Blue(b))}) > UNSEEN_STEP;
}

std::optional<Box> ChangedBox(const Image& before, const Image& after) {
  // The box starts inside out, so the first changed pixel sets all four sides. If none changes,
  // the width stays negative and the result is empty.
  Box box = {before.Width(), before.Height(), 0, 0};
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) {
      if (Differ(before.At(x, y), after.At(x, y))) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
      }
    }
  }
  return box.Width() > 0 ? std::optional(box) : std::nullopt;
}

/// Widens a span about its middle to a patch's size, sliding it to stay within 0 and `limit`.
std::pair<int, int> Widen(int from, int to, int limit) {
  // A change from 100 to 110 asks for 26 pixels, gets 96 and starts at (210 - 96) / 2 = 57. One
  // from 0 to 10 would start at -43 and slides to 0. Capping the size at `limit` keeps the second
  // clamp's range valid.
  const int size = std::clamp(to - from + (2 * MARGIN), MIN_PATCH_SIZE, limit);
  const int start = std::clamp((from + to - size) / 2, 0, limit - size);
  return {start, start + size};
}

Box TapArea(const Box& changed) {
  const auto [left, right] = Widen(changed.left, changed.right, Level::WIDTH);
  const auto [top, bottom] = Widen(changed.top, changed.bottom, Level::HEIGHT);
  return {left, top, right, bottom};
}

std::string Describe(const Patch& patch) {
  return fmt::format("{}, {} x {} at {}, {}", patch.label, patch.box.Width(), patch.box.Height(),
                     patch.box.left, patch.box.top);
}

std::vector<std::string> FaultsOf(const Patch& patch, const Image& background,
                                  const std::vector<Patch>& others) {
  std::vector<std::string> faults;
  if (std::max(patch.box.Width(), patch.box.Height()) > MAX_PATCH_SIZE) {
    faults.push_back(fmt::format("is larger than {} pixels", MAX_PATCH_SIZE));
  }
  const Image before = background.Crop(patch.box);
  const auto area = [&](Vision vision) { return VisibleArea(before, patch.image, vision); };
  // Full vision is tested first, so a patch that is faint for everyone is not reported a second
  // time as a matter of colour.
  if (const int seen = area(Vision::Full); seen < MIN_VISIBLE_AREA) {
    faults.push_back(
        fmt::format("is too faint ({} pixels plainly change, {} must)", seen, MIN_VISIBLE_AREA));
  } else if (std::min(area(Vision::Deuteranopia), area(Vision::Protanopia)) < MIN_VISIBLE_AREA) {
    faults.emplace_back("is lost on a player who cannot tell red from green");
  }
  // `others` does not yet hold this patch, so eight entries make it the ninth.
  if (others.size() >= MAX_DIFFERENCES) {
    faults.push_back(fmt::format("is one too many: a picture has at most {}", MAX_DIFFERENCES));
  }
  for (const Patch& other : others) {
    if (patch.box.Overlaps(other.box)) faults.push_back("overlaps " + Describe(other));
  }
  return faults;
}

}  // namespace

Level CutLevel(Scene& scene) {
  // The width is fixed and the height follows the drawing's proportions, so a drawing of 600 x 400
  // passes the check below and a square one fails.
  Level level = {scene.Background().Render(Level::WIDTH, WHITE), {}, {}};
  if (level.background.Height() != Level::HEIGHT) {
    throw std::runtime_error(fmt::format("a scene is {} x {}", Level::WIDTH, Level::HEIGHT));
  }
  // Picture a gets an entry even with no differences, so a preview of it can still be drawn.
  level.pictures['a'] = {};
  for (const Difference& difference : scene.Differences()) {
    // Each render makes this one difference alone, so a patch never contains a neighbour's change.
    const Image changed = scene.With(difference).Render(Level::WIDTH, WHITE);
    const std::optional<Box> box = ChangedBox(level.background, changed);
    if (!box) {
      level.faults.push_back(difference.label + ": changes nothing");
      continue;
    }
    const Box area = TapArea(*box);
    Patch patch = {area, changed.Crop(area), difference.label};
    std::vector<Patch>& patches = level.pictures[difference.picture];
    // The patch is judged before it joins the list; otherwise it would overlap itself.
    for (const std::string& fault : FaultsOf(patch, level.background, patches)) {
      level.faults.push_back(fmt::format("{}: {}", Describe(patch), fault));
    }
    patches.push_back(std::move(patch));
  }
  if (level.pictures['a'].empty()) {
    level.faults.emplace_back("the first picture has no differences");
  }
  return level;
}

Image Preview(const Image& background, const std::vector<Patch>& patches) {
  constexpr int GAP = 16;
  const int offset = background.Width() + GAP;
  Image sheet(offset + background.Width(), background.Height(), WHITE);
  sheet.Paste(background, 0, 0);
  sheet.Paste(background, offset, 0);
  for (const Patch& patch : patches) {
    sheet.Paste(patch.image, offset + patch.box.left, patch.box.top);
  }
  // Outlines come after all the pasting, which would overwrite them.
  const Image::Painter painter = sheet.Paint();
  for (const Patch& patch : patches) {
    const Box& box = patch.box;
    cairo_rectangle(painter.get(), offset + box.left, box.top, box.Width(), box.Height());
  }
  cairo_set_source_rgb(painter.get(), 1, 0, 1);
  cairo_stroke(painter.get());
  return sheet;
}

}  // namespace Baker
