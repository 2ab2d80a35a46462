#pragma once

#include <optional>
#include <string>

#include "data/model/static_object.h"
#include "engine/core/event.h"
#include "rules/actions/user_action.h"

namespace Game::Core::Service {
class IAdService;
}

namespace Game::Data::Ads {

/// Runs when an interstitial has appeared.
class InterstitialAdAction : public Generated<InterstitialAdAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "interstitial_ad_action";
};

/// The context of an interstitial's appearing.
class IntestitialAdContext : public Generated<IntestitialAdContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "intestitial_ad_context";
  using Generated::Generated;
};

/// Runs when a video has earned its reward, and gives that.
class RewardedVideoAdRewardedAction
    : public Generated<RewardedVideoAdRewardedAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "rewarded_video_ad_rewarded_action";
};

/// Where the video was offered, and what was promised for it.
class RewardedVideoAdRewardedContext
    : public Generated<RewardedVideoAdRewardedContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "rewarded_video_ad_rewarded_context";
  static void Describe(Fields<RewardedVideoAdRewardedContext>& fields) {
    fields.Key("placement", &RewardedVideoAdRewardedContext::_placement)
        .Key("reward_item", &RewardedVideoAdRewardedContext::_rewardItem)
        .Key("reward_count", &RewardedVideoAdRewardedContext::_rewardCount);
  }
  using Generated::Generated;

  void SetPlacement(const std::optional<std::string>& placement) { _placement = placement; }
  void SetRewardItem(const std::optional<std::string>& item) { _rewardItem = item; }
  void SetRewardCount(int count) { _rewardCount = count; }

 private:
  std::optional<std::string> _placement;
  std::optional<std::string> _rewardItem;
  int _rewardCount = 0;
};

/// The game data's end of advertising: operations show ads through it, and it answers the ad
/// service's events with the data's actions.
class AdService : public Generated<AdService, StaticObject>, public Engine::Tracked {
 public:
  static constexpr std::string_view CLASS_ID = "ad_service";
  static void Describe(Fields<AdService>& fields) {
    fields.Key("interstitial_ad_show_succeeded", &AdService::_interstitialAdShowSucceeded)
        .Key("rewarded_video_ad_rewarded", &AdService::_rewardedVideoAdRewarded)
        .Key("capping_time_seconds", &AdService::_cappingTimeSeconds);
  }
  using Generated::Generated;

  Engine::Event<> OnRewardedVideoAvailabilityChangedEvent;

  /// The time after an interstitial has appeared in which no other does.
  int CappingTimeSeconds() const { return _cappingTimeSeconds; }

  /// Until the ad service has called this, no video is available and showing an ad is an error.
  void Init(Core::Service::IAdService& adService, User::User& user);

  void ShowInterstitial(const std::optional<std::string>& placement);
  /// The reward is the one named here, whatever the ad network says that the video is worth.
  void ShowRewardedVideo(const std::optional<std::string>& placement,
                         const std::optional<std::string>& reward, int rewardCount);
  bool IsRewardedVideoAvailable() const;

 private:
  struct RewardedObject {
    std::optional<std::string> Placement;
    std::optional<std::string> Reward;
    int RewardCount = 0;
  };

  void GiveReward(User::User& user) const;

  InterstitialAdAction* _interstitialAdShowSucceeded = nullptr;
  RewardedVideoAdRewardedAction* _rewardedVideoAdRewarded = nullptr;
  int _cappingTimeSeconds = 0;

  Engine::Handle<Core::Service::IAdService> _adService;
  /// The latest request, which every reward from then on is taken to be for.
  std::optional<RewardedObject> _rewardedObject;
};

/// Holds while a rewarded video is ready to be shown.
class ConditionRewardedVideoAvailable
    : public Generated<ConditionRewardedVideoAvailable, Condition::Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_rewarded_video_available";
  static void Describe(Fields<ConditionRewardedVideoAvailable>& fields) {
    fields.Key("ad_service", &ConditionRewardedVideoAvailable::_adService);
  }

  bool Validate(const BaseUser& user) const override;
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override;
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override;

 private:
  AdService* _adService = nullptr;
};

/// Shows an interstitial if one is ready and due. It does so at once, before the action commits.
class UserOperationShowInterstitial
    : public Generated<UserOperationShowInterstitial, Actions::UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_show_interstitial";
  static void Describe(Fields<UserOperationShowInterstitial>& fields) {
    fields.Key("ad_service", &UserOperationShowInterstitial::_adService)
        .Key("placement", &UserOperationShowInterstitial::_placement);
  }

  void Apply(Actions::UserActionContext& context) const override;

 private:
  AdService* _adService = nullptr;
  std::optional<std::string> _placement;
};

/// Shows a rewarded video, at once. The reward is given later, by the ad record's own action.
class UserOperationShowRewardedVideo
    : public Generated<UserOperationShowRewardedVideo, Actions::UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_show_rewarded_video";
  static void Describe(Fields<UserOperationShowRewardedVideo>& fields) {
    fields.Key("ad_service", &UserOperationShowRewardedVideo::_adService)
        .Key("placement", &UserOperationShowRewardedVideo::_placement)
        .Key("reward", &UserOperationShowRewardedVideo::_reward)
        .Key("reward_num", &UserOperationShowRewardedVideo::_rewardNum);
  }

  void Apply(Actions::UserActionContext& context) const override;

 private:
  AdService* _adService = nullptr;
  std::optional<std::string> _placement;
  std::optional<std::string> _reward;
  int _rewardNum = 1;
};

}  // namespace Game::Data::Ads
