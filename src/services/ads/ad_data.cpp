/*
 * Links the running ad service with the actions, conditions and operations of the game data. Init
 * has to come first, as it stores the service and adds the listeners through which ad events
 * arrive. A request for a video is kept in _rewardedObject, and the reward event later turns it
 * into the context of the reward action.
 */
#include "services/ads/ad_data.h"

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "services/ads/ad_service_interface.h"

namespace Game::Data::Ads {
namespace {

constexpr std::string_view RECORD_KEY = "ad_service";
constexpr std::string_view RUNNING_SERVICE = "The ad service";

/// An exception here would keep the ad's event from its other listeners.
void InvokeIfLinked(Actions::UserAction* action, std::string_view key,
                    std::shared_ptr<Actions::UserActionContext> context) {
  if (action) {
    action->Invoke(key, std::move(context));
  } else {
    Engine::Log::Warning("The ad record has no action \"{}\"", key);
  }
}

}  // namespace

void AdService::Init(Core::Service::IAdService& adService, User::User& user) {
  _adService = &adService;
  // The listeners hold the user by reference, so the user must outlive them.
  adService.OnInterstitialAdShowSucceeded.Add(this, [this, &user](const std::string& /*unitId*/) {
    InvokeIfLinked(_interstitialAdShowSucceeded, "interstitial_ad_show_succeeded",
                   std::make_shared<IntestitialAdContext>(user));
  });
  adService.OnRewardedVideoAdRewardedEvent.Add(
      this, [this, &user](const auto&... /*networkReward*/) { GiveReward(user); });
  adService.OnRewardedVideoAvailabilityChangedEvent.Add(
      this, [this](const std::string& /*unitId*/) { OnRewardedVideoAvailabilityChangedEvent(); });
}

void AdService::ShowInterstitial(const std::optional<std::string>& placement) {
  Required(_adService.Get(), RUNNING_SERVICE).ShowInterstitial(placement.value_or(""));
}

void AdService::ShowRewardedVideo(const std::optional<std::string>& placement,
                                  const std::optional<std::string>& reward, int rewardCount) {
  // Stored before the video is shown, so it is in place even if the reward event arrives during
  // the call. A later request replaces it: after one with a count of 5 and another with 10, a
  // reward passes on 10.
  _rewardedObject = {.Placement = placement, .Reward = reward, .RewardCount = rewardCount};
  Required(_adService.Get(), RUNNING_SERVICE).ShowRewardedVideo(placement.value_or(""));
}

bool AdService::IsRewardedVideoAvailable() const {
  // Answers false before Init, so a condition can be checked that early without an error.
  return _adService && _adService->IsRewardedVideoAvailable();
}

void AdService::GiveReward(User::User& user) const {
  // A reward event that no request came before is dropped.
  if (!_rewardedObject) return;
  auto context = std::make_shared<RewardedVideoAdRewardedContext>(user);
  context->SetPlacement(_rewardedObject->Placement);
  context->SetRewardCount(_rewardedObject->RewardCount);
  context->SetRewardItem(_rewardedObject->Reward);
  InvokeIfLinked(_rewardedVideoAdRewarded, "rewarded_video_ad_rewarded", std::move(context));
}

bool ConditionRewardedVideoAvailable::Validate(const BaseUser& /*user*/) const {
  return Required(_adService, RECORD_KEY).IsRewardedVideoAvailable();
}

void ConditionRewardedVideoAvailable::Subscribe(BaseUser& /*user*/,
                                                const Engine::Handler<>& callback) {
  // Subscribes to the record's own event, not the ad service's, so this works before Init too.
  Required(_adService, RECORD_KEY).OnRewardedVideoAvailabilityChangedEvent.Add(callback);
}

void ConditionRewardedVideoAvailable::Unsubscribe(BaseUser& /*user*/,
                                                  const Engine::Handler<>& callback) {
  Required(_adService, RECORD_KEY).OnRewardedVideoAvailabilityChangedEvent.Remove(callback);
}

void UserOperationShowInterstitial::Apply(Actions::UserActionContext& /*context*/) const {
  Required(_adService, RECORD_KEY).ShowInterstitial(_placement);
}

void UserOperationShowRewardedVideo::Apply(Actions::UserActionContext& /*context*/) const {
  // The count is 1 unless the data sets another.
  Required(_adService, RECORD_KEY).ShowRewardedVideo(_placement, _reward, _rewardNum);
}

}  // namespace Game::Data::Ads
