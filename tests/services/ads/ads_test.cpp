/*
 * Drives the ad service through the placeholder ads of the local SDK and compares the events it
 * raises, by name and order, along with the pause, the item counts and what is on screen. A test
 * prepares settings, SDK and game data, settles consent, starts the service and then steps the
 * app, because the SDK answers in later frames. Heard empties the shared list of event names, so a
 * check covers just what happened since the last one. Data operations show the ads, and the
 * actions in the ad record change the item counts.
 */
#include <gmock/gmock.h>

#include "data/config/global_settings.h"
#include "engine/sdk/installed_sdk.h"
#include "engine/sdk/local_ad_sdk.h"
#include "rules/game/consent.h"
#include "rules/game/game_data.h"
#include "services/ads/ad_data.h"
#include "services/ads/max_mediation_service.h"
#include "services/sdk/sdk_initializers.h"
#include "services/tracking/track_handler.h"
#include "support/player.h"
#include "support/recording_analytics.h"
#include "support/rules_fixture.h"

namespace Game::Core::Service {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Player;

// Must equal capping_time_seconds in AD_RECORD.
constexpr int CAPPING = 60;
// The extra tenth carries the app past the end of the video, so no test hangs on a frame landing
// exactly there.
constexpr double WHOLE_VIDEO = Engine::AdPlaceholder::VIDEO_SECONDS + 0.1;

// The game names its ad service by id, so a record that Prepare appends must have the id "ads".
// The two items serve as counters of interstitials shown and hints earned.
const std::string GAME = R"(
  <game_data id="game"><ad_service>ads</ad_service><gdrp>consent</gdrp></game_data>
  <gdrp_data id="consent"/>
  <item id="hints"/><item id="interstitials"/>)";

// An interstitial adds 1 to its item, while a reward adds the reward_count of its own action, so a
// reward of 3 raises hints by 3.
const std::string AD_RECORD = R"(
  <ad_service id="ads" capping_time_seconds="60">
    <interstitial_ad_show_succeeded><interstitial_ad_action><operation>
      <user_operation_add_int object="interstitials" param_int="count" value="1"/>
    </operation></interstitial_ad_action></interstitial_ad_show_succeeded>
    <rewarded_video_ad_rewarded><rewarded_video_ad_rewarded_action><operation>
      <user_operation_add_int object="hints" param_int="count">
        <value><action_int_accessor param="reward_count"/></value>
      </user_operation_add_int>
    </operation></rewarded_video_ad_rewarded_action></rewarded_video_ad_rewarded>
  </ad_service>)";

const std::string SHOW_INTERSTITIAL =
    R"(<user_operation_show_interstitial ad_service="ads" placement="finish"/>)";
const std::string SHOW_VIDEO =
    R"(<user_operation_show_rewarded_video ad_service="ads" placement="hint" reward="hints"/>)";

/// The ad service over the local SDK, whose placeholders a player watches and closes.
class AdsTest : public Testing::RulesFixture {
 protected:
  AdsTest() {
    _units.BANNER_AD_UNIT_ID.Android = "b";
    _units.INTERSTITIAL_AD_UNIT_ID.Android = "i";
    _units.REWARDED_AD_UNIT_ID.Android = "r";
    Note("consent", _ads.onGdprAcceptChanged);
    Note("banner loaded", _ads.onBannerAdLoaded);
    Note("banner failed", _ads.onBannerAdLoadFailed);
    Note("banner clicked", _ads.onBannerAdClicked);
    Note("banner show", _ads.onBannerShow);
    Note("banner hide", _ads.onBannerHide);
    Note("ready", _ads.OnInterstitialAdReady);
    Note("load failed", _ads.OnInterstitialAdLoadFailed);
    Note("shown", _ads.OnInterstitialAdShowSucceeded);
    Note("show failed", _ads.OnInterstitialAdShowFailed);
    Note("clicked", _ads.OnInterstitialAdClicked);
    Note("closed", _ads.OnInterstitialAdClosed);
    Note("availability", _ads.OnRewardedVideoAvailabilityChangedEvent);
    Note("video load failed", _ads.OnRewardedAdLoadFailed);
    Note("video show failed", _ads.OnRewardedAdShowFailed);
    Note("video clicked", _ads.OnRewardedVideoAdClickedEvent);
    Note("rewarded", _ads.OnRewardedVideoAdRewardedEvent);
    Note("begin", _ads.OnAdPlayBegin);
    Note("end", _ads.OnAdPlayEnd);
  }

  /// Does what start-up does before the service's `Init`. The SDK answers in the next frame.
  void Prepare(const std::string& record = AD_RECORD) {
    // The unit ids are copied here, so a test that wants others must change _units before Prepare.
    Settings::GlobalSettingsDataLocalData settings;
    settings.adUnits = _units;
    Settings::GlobalSettings::Provide(settings);
    App::Preloader::Service::MaxMediationInitializingService().Init();
    // The records have to be loaded before the game can be found by its id and given to the model.
    Testing::LoadGameData(GAME + record);
    Model::Model::Instance().SetGame(&Testing::Find<Data::Common::GameData>("game"));
    _ads.Connect(Model::Model::Instance());
  }

  // Changes consent through a data operation, so the service has to notice the change by itself.
  static void SetConsent(const std::string& value) {
    Apply(R"(<user_operation_set_bool object="consent" param_bool="is_accepted" value=")" + value +
          R"("/>)");
  }

  // Consent is given before Init and so leaves no milestone. Three frames let the SDK answer and
  // the first ads load, and the events of all this are thrown away.
  void StartWithConsent(const std::string& record = AD_RECORD) {
    Prepare(record);
    SetConsent("true");
    _ads.Init();
    _app.Step(3);
    Heard();
  }

  /// The service's events since the last call.
  std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

  Settings::GlobalSettingsDataLocalData::AdUnits _units;
  Testing::RecordingAnalytics _milestones;
  Analytics::Time _time;
  // Built over the two members above, which must be declared first. Without an instance,
  // TrackHandler::Track throws.
  Analytics::TrackHandler _tracker{_milestones, _time};
  MaxMediationService _ads;
  Player _player{_app};

 private:
  // Keeps the event's name and drops its arguments. The name is held as a bare pointer, so it must
  // outlive the subscription, as the literals passed in do.
  template <class... Args>
  void Note(const char* name, Engine::Event<Args...>& event) {
    event.Add([this, name](Args... /*args*/) { _heard.emplace_back(name); });
  }

  std::vector<std::string> _heard;
};

TEST_F(AdsTest, NothingIsAskedForUntilConsentAndThenOnlyOnce) {
  Prepare();
  _ads.Init();
  _app.Step(3);
  _ads.InitBanner(320, 50);
  _ads.LoadInterstitial();
  SetConsent("false");
  _app.Step(3);
  EXPECT_THAT(Heard(), IsEmpty());

  // The second grant changes nothing: one consent event and one milestone follow, not two.
  SetConsent("true");
  SetConsent("true");
  _app.Step(2);

  EXPECT_THAT(Heard(), ElementsAre("consent", "banner hide", "banner hide", "banner loaded",
                                   "ready", "availability"));
  EXPECT_TRUE(Engine::IAdSdk::Current().HasUserConsent());
  EXPECT_THAT(_milestones.Take(), ElementsAre(HasSubstr("gdpr_accepted")));
}

TEST_F(AdsTest, ConsentThatIsSettledBeforeTheServiceStartsIsNoMilestone) {
  Prepare();
  SetConsent("true");
  _app.Step(2);

  _ads.Init();

  EXPECT_THAT(Heard(), Contains("consent"));
  EXPECT_TRUE(Engine::IAdSdk::Current().HasUserConsent());
  EXPECT_THAT(_milestones.Take(), IsEmpty());
}

TEST_F(AdsTest, WhereConsentDoesNotApplyNoneIsAwaited) {
  Prepare();
  _ads.Init();

  // Raised by hand in place of a player's answer. Ads then load although HasUserConsent stays
  // false.
  Engine::IAdSdk::Current().OnInitialized({Engine::ConsentDialogState::DoesNotApply});
  _app.Step(3);

  EXPECT_TRUE(_ads.IsInterstitialReady());
  EXPECT_FALSE(Engine::IAdSdk::Current().HasUserConsent());
}

TEST_F(AdsTest, AVideoAskedForBeforeConsentFailsWithoutPausingTheGame) {
  Prepare();
  _ads.Init();
  _app.Step(3);

  Apply(SHOW_VIDEO);
  _app.Step(3);

  // The failure brings an end with no begin before it, so a listener must not count on the two
  // coming in pairs.
  EXPECT_THAT(Heard(), ElementsAre("end", "availability", "video show failed"));
  EXPECT_FALSE(_ads.AdPause());
  EXPECT_FALSE(_ads.IsRewardedVideoAvailable());
}

TEST_F(AdsTest, TheBannerComesWhenWantedAndLoadedAndIsAsLargeAsReported) {
  _player.Resize(540, 960);
  Prepare();
  SetConsent("true");
  _ads.InitBanner(320, 50);
  _ads.BannerSetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("banner show"));
  EXPECT_FALSE(Player::Sees("BannerAd"));

  _ads.Init();
  _app.Step(3);
  Heard();
  const auto& banner = Player::Require("BannerAd");
  // On this screen 320 by 50 becomes 480 by 75, 1.5 times both ways. The node's size times its
  // scale must agree, or the service would report an area that the banner does not cover.
  EXPECT_EQ(_ads.BannerScreenSize(), (Engine::Vec2{480, 75}));
  EXPECT_EQ(banner.Size() * banner.WorldScale(), _ads.BannerScreenSize());

  _ads.LoadBanner();
  _player.Tap({270, 5});
  _ads.BannerSetActive(false);
  EXPECT_THAT(Heard(), ElementsAre("banner clicked", "banner hide"));
  EXPECT_FALSE(Player::Sees("BannerAd"));
}

TEST_F(AdsTest, AnInterstitialPausesTheGameUntilItIsClosed) {
  StartWithConsent();

  Apply(SHOW_INTERSTITIAL);
  EXPECT_TRUE(_ads.AdPause());
  _player.Tap("AdContent");
  EXPECT_THAT(Player::Texts(), Contains("Placeholder ad"));
  EXPECT_EQ(Count("interstitials"), 1);

  _player.Tap("CloseAd");
  // Gives the SDK a frame to load the next interstitial, which is the "ready" at the end of the
  // list.
  _app.Step();
  EXPECT_THAT(Heard(), ElementsAre("shown", "begin", "clicked", "closed", "end", "ready"));
  EXPECT_FALSE(_ads.AdPause());
  EXPECT_THAT(Player::Texts(), IsEmpty());
}

TEST_F(AdsTest, TheNextInterstitialWaitsUntilTheCappingTimeIsStrictlyOver) {
  StartWithConsent();
  const int displayedAt = Now();
  Apply(SHOW_INTERSTITIAL);
  _player.Tap("CloseAd");
  // Lets the next interstitial load, so that the refusal below comes from the capping time alone.
  _app.Step();

  // 60 seconds after the display is still refused; 61 is allowed.
  SetNow(displayedAt + CAPPING);
  Apply(SHOW_INTERSTITIAL);
  EXPECT_FALSE(_ads.AdPause());

  SetNow(displayedAt + CAPPING + 1);
  Apply(SHOW_INTERSTITIAL);
  EXPECT_TRUE(_ads.AdPause());
}

TEST_F(AdsTest, AVideoWatchedToItsEndGivesTheRewardThatTheDataNamed) {
  StartWithConsent();

  Apply(R"(<user_operation_show_rewarded_video ad_service="ads" placement="shop" reward="hints"
                                               reward_num="3"/>)");
  _player.Tap("AdContent");
  // Twice the length shows that the ad does not close by itself: the reward comes once, and the
  // pause lasts until the player closes it.
  _app.Run(2 * WHOLE_VIDEO);
  EXPECT_TRUE(_ads.AdPause());
  _player.Tap("CloseAd");
  _app.Step();

  EXPECT_THAT(Heard(), ElementsAre("begin", "video clicked", "rewarded", "end", "availability",
                                   "availability"));
  EXPECT_FALSE(_ads.AdPause());
  EXPECT_EQ(Count("hints"), 3);
  const auto& context =
      *Testing::Find<Data::Ads::AdService>("ads")
           .GetPropertyValue<Data::Actions::UserAction*>("rewarded_video_ad_rewarded")
           ->CurrentContext();
  EXPECT_EQ(context.GetPropertyValue<std::string>("placement"), "shop");
  EXPECT_EQ(context.GetPropertyValue<std::string>("reward_item"), "hints");
}

TEST_F(AdsTest, AVideoClosedEarlyOrNeverAskedForGivesNothing) {
  StartWithConsent();
  // A reward event for which no video was asked: its 9 must not reach the hints.
  _ads.OnRewardedVideoAdRewardedEvent("r", "coins", 9);

  Apply(SHOW_VIDEO);
  _app.Run(1);
  _player.Tap("CloseAd");
  _app.Run(WHOLE_VIDEO);
  EXPECT_EQ(Count("hints"), 0);

  Apply(SHOW_VIDEO);
  _app.Run(WHOLE_VIDEO);
  EXPECT_EQ(Count("hints"), 1);
}

TEST_F(AdsTest, TheConditionFollowsWhetherAVideoIsLoaded) {
  Prepare();
  auto& available = Testing::ReadObject<Data::Condition::Condition>(
      R"(<condition_rewarded_video_available ad_service="ads"/>)");
  EXPECT_FALSE(available.Validate(User()));
  std::vector<bool> answers;
  const Engine::Handler<> check = [&] { answers.push_back(available.Validate(User())); };
  available.Subscribe(User(), check);

  _ads.Init();
  SetConsent("true");
  _app.Step(3);
  Apply(SHOW_VIDEO);
  _player.Tap("CloseAd");
  _app.Step();
  // The last video adds no fourth answer after this. The three are for a video loaded, used up and
  // loaded again.
  available.Unsubscribe(User(), check);
  Apply(SHOW_VIDEO);
  _player.Tap("CloseAd");

  EXPECT_THAT(answers, ElementsAre(true, false, true));
}

TEST_F(AdsTest, WithoutUnitIdsThereIsNoFillAndLoadsAreTriedEveryThreeSeconds) {
  _units = {};
  StartWithConsent();
  _ads.InitBanner(320, 50);
  _ads.BannerSetActive(true);
  Apply(SHOW_INTERSTITIAL);
  // Two seconds are too few for a retry. The second Pass makes it four, past the three, so each
  // load is tried and fails once more.
  Pass(2);
  EXPECT_THAT(Heard(), ElementsAre("banner show"));
  EXPECT_EQ(_ads.BannerScreenSize(), Engine::Vec2());

  Pass(2);
  EXPECT_THAT(Heard(), ElementsAre("load failed", "availability", "video load failed"));

  Apply(SHOW_VIDEO);
  _app.Step();
  EXPECT_THAT(Heard(), ElementsAre("end", "availability", "video show failed"));
  EXPECT_FALSE(_ads.AdPause());
  EXPECT_THAT(Player::Texts(), IsEmpty());
}

TEST_F(AdsTest, AnInterstitialThatFailsToAppearEndsThePauseAndDoesNotCount) {
  /// Loses each interstitial just as it is to be shown.
  class FlakySdk : public Engine::LocalAdSdk {
    void ShowInterstitial(const std::string& /*unitId*/, const std::string& placement) override {
      LocalAdSdk::ShowInterstitial("lost", placement);
    }
  };
  // Has to be installed before Prepare runs, so that the service is set up with this SDK.
  Engine::InstallSdk<Engine::IAdSdk>(std::make_unique<FlakySdk>());
  StartWithConsent();

  Apply(SHOW_INTERSTITIAL);
  _app.Step(2);
  EXPECT_THAT(Heard(), ElementsAre("show failed", "end", "ready"));
  EXPECT_FALSE(_ads.AdPause());

  // No time has passed, so this would be refused if the failed attempt had started the capping
  // time.
  Apply(SHOW_INTERSTITIAL);
  EXPECT_TRUE(_ads.AdPause());
}

TEST_F(AdsTest, AMissingActionIsLoggedAndSkipped) {
  StartWithConsent(R"(<ad_service id="ads"/>)");
  const Testing::LogCapture log;

  Apply(SHOW_INTERSTITIAL);
  _app.Step();

  // The events still go out; only the count is lost, with a warning that names the action.
  EXPECT_THAT(Heard(), ElementsAre("shown", "begin"));
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("interstitial_ad_show_succeeded")));
}

}  // namespace
}  // namespace Game::Core::Service
