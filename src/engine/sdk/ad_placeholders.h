#pragma once

#include <string>

#include "engine/core/handler.h"
#include "engine/sdk/ad_sdk.h"

namespace Engine {

class SceneObject;

/// What stands where an ad would be, above everything that the game draws, and says so.
namespace AdPlaceholder {

/// Design units to a density-independent one: the design is a phone 360 of those wide.
constexpr float DESIGN_UNITS_PER_AD_UNIT = 2;
constexpr float VIDEO_SECONDS = 5;

/// What the player does with a full-screen placeholder.
struct Reactions {
  Handler<> clicked;
  /// Only for a video, when it has run to its end.
  Handler<> watched;
  Handler<> closed;
};

/// Makes a banner, which is inactive at first.
SceneObject& CreateBanner(BannerPosition position, Handler<> clicked);

// These cover the screen until the player closes them.
void ShowInterstitial(const std::string& placement, const Reactions& reactions);
void ShowVideo(const std::string& placement, const Reactions& reactions);

}  // namespace AdPlaceholder
}  // namespace Engine
