#pragma once

#include "effects/bitmap_w.h"

namespace Imaging {

enum class LayerMergeType {
  Multiply,
  Screen,
  Overlay,
  SoftLight,
  Addition,
  Exclusion,
  Difference,
  Colordodge
};

/// Blends a top layer into a bottom image, which is changed in place, committed and returned. All
/// four channels are blended alike. Two images meet at their bottom left corners, and only their
/// overlap changes. An unknown mode gives the empty colour.
namespace Layers {

BitmapW& apply(BitmapW& bottom, const BitmapW& top, LayerMergeType fn);
BitmapW& apply(BitmapW& bottom, Color top, LayerMergeType fn);

BitmapW& merge(LayerMergeType type, BitmapW& bottom, const BitmapW& top);
BitmapW& merge(LayerMergeType type, BitmapW& bottom, Color top);

/// Mixes in `value` percent of the top; a value outside 0 to 100 changes nothing.
BitmapW& opacity(int value, BitmapW& bottom, const BitmapW& top);

Color func(LayerMergeType fn, Color b, Color t);

/// The rules for one channel from 0 to 255, before clamping.
int coverlay(int b, int t);
int csoftLight(float b, float t);

}  // namespace Layers
}  // namespace Imaging
