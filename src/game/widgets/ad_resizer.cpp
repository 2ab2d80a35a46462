/*
 * Keeps an object clear of the ad banner by moving its lower edge. Whether the strip is enabled
 * also records whether the banner shows, and `OnUpdate` relies on that to repeat the sizing every
 * frame.
 */
#include "game/widgets/ad_resizer.h"

#include "engine/widgets/canvas.h"
#include "game/current_game.h"
#include "services/ads/ad_service_interface.h"

namespace Veldra::UI {

void AdResizer::BannerShowHandler(const std::string& /*adUnitId*/) {
  const float pixels = RequireService<Service::IAdService>().BannerScreenSize().y;
  // From screen pixels to this object's units: 150 pixels at a scale of 1.5 are 100 units.
  const float height = pixels / Object().WorldScale().y;
  // Counted from the initial offset, so that repeated calls do not add up.
  Object().SetOffsetMin({Object().OffsetMin().x, _initialOffsetMin.y + height});
  _adStub->Object().SetHeight(height);
  _adStub->SetEnabled(true);
}

void AdResizer::BannerHideHandler(const std::string& /*adUnitId*/) {
  _adStub->SetEnabled(false);
  Object().SetOffsetMin(_initialOffsetMin);
}

void AdResizer::OnFirstFrame() {
  auto& strip = Object().AddChild("adStub");
  strip.Add<Engine::Canvas>(backgroundSortOrder);
  // Hangs from the object's lower edge, so it fills just the space that raising the edge frees.
  strip.Dock(Engine::Anchor::BOTTOM, 0).SetPivot(Engine::Anchor::TOP);
  _adStub = &strip.Add<Engine::Image>(adBackgroundColor);
  _adStub->SetEnabled(false);
  _initialOffsetMin = Object().OffsetMin();

  auto& ads = RequireService<Service::IAdService>();
  ads.onBannerShow.Add(this, &AdResizer::BannerShowHandler);
  ads.onBannerHide.Add(this, &AdResizer::BannerHideHandler);
  // A banner that is already up will not announce itself again.
  if (ads.IsBannerActive()) BannerShowHandler({});
}

void AdResizer::OnUpdate() {
  if (_adStub->Enabled()) BannerShowHandler({});
}

}  // namespace Veldra::UI
