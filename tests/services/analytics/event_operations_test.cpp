/*
 * Applies the event operations of the game data and checks what reaches the recording analytics
 * service and the log. The fixture registers the services, but the SDKs start only when a test
 * calls StartSdks. Apply serves for operations that succeed, while FailureOf returns the message
 * of those that must fail.
 */
#include <gmock/gmock.h>

#include "data/config/global_settings.h"
#include "rules/actions/user_action_context.h"
#include "rules/operations/user_operation.h"
#include "services/sdk/sdk_initializers.h"
#include "services/sdk/sdk_wrappers.h"
#include "services/tracking/track_handler.h"
#include "support/recording_analytics.h"
#include "support/rules_fixture.h"

namespace Game::Core::Service {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string ONE_OF_EACH = R"(<parameters>
    <element key="level"><value_int_accessor value="7"/></element>
    <element key="pack"><value_string_accessor value="main"/></element>
    <element key="won"><value_bool_accessor value="false"/></element>
  </parameters>)";

// The int in front is valid, so an event sent piece by piece would let the 7 out before the null
// object is met.
const std::string AN_OBJECT = R"(<parameters>
    <element key="custom_1_int"><value_int_accessor value="7"/></element>
    <element key="custom_2_int"><null_object_accessor/></element>
  </parameters>)";

class EventOperationsTest : public Testing::RulesFixture {
 protected:
  EventOperationsTest() {
    Settings::GlobalSettings::Provide({});
    auto& services = ServiceLocator::Instance();
    // The locator owns the service; this pointer is borrowed and lasts only as long as the
    // registration.
    analytics = &services.RegisterService<Analytics::IAnalyticsService>(
        std::make_unique<Testing::RecordingAnalytics>());
    services.RegisterService<FirebaseService>(std::make_unique<FirebaseService>());
    services.RegisterService<FacebookService::FacebookService>(
        std::make_unique<FacebookService::FacebookService>());
  }

  // Kept out of the constructor, because one test needs the SDKs still down. The frames give them
  // time to answer.
  void StartSdks() {
    App::Preloader::Service::FirebaseInitializingService().Init();
    App::Preloader::Service::FacebookInitializingService().Init();
    _app.Step(2);
  }

  /// The message with which the operation fails; empty if it does not.
  static std::string FailureOf(const std::string& operation) {
    // Reading is inside the try too, so errors in the XML come back in the same way as errors in
    // applying it. Exceptions of other kinds pass through and fail the test.
    Data::Actions::UserActionContext context(User());
    try {
      Testing::ReadObject<Data::Actions::UserOperation>(operation).Apply(context);
    } catch (const Data::DataError& error) {
      return error.what();
    }
    return {};
  }

  Testing::RecordingAnalytics* analytics = nullptr;
};

TEST_F(EventOperationsTest, AnAnalyticsEventFillsTheSlotsThatFitTheirValues) {
  Apply(R"(<analytics_event name="finish"><parameters>
      <element key="custom_1_int"><value_bool_accessor value="true"/></element>
      <element key="custom_10_string"><value_string_accessor value="main"/></element>
      <element key="custom_3_string"><value_int_accessor value="3"/></element>
      <element key="custom_4_int"><value_string_accessor value="4"/></element>
      <element key="custom_10_int"><value_int_accessor value="-5"/></element>
    </parameters></analytics_event>)");

  // A bool fits an int slot as 1, but a number in a text slot and a text in an int slot are left
  // out: "4" is dropped although it would parse. Texts come first, then numbers in the order of
  // the data.
  EXPECT_THAT(analytics->Take(),
              ElementsAre(R"({"custom_10_string":"main","custom_1_int":1,"custom_10_int":-5,)"
                          R"("event_name":"finish"})"));
}

TEST_F(EventOperationsTest, AnEventSeesWhatItsOwnActionHasChanged) {
  Testing::LoadGameData(R"(<item id="gold"/>)");
  Data::Actions::UserActionContext context(User());
  // The 9 goes to the context's user and not to the player's own state, which still counts 0 at
  // the end. The accessor has to read through the context, or the event would report that 0.
  Testing::Find<Data::Item::Item>("gold").Count().SetValue(context.User(), 9);

  Testing::ReadObject<Data::Actions::UserOperation>(R"(<analytics_event name="paid"><parameters>
      <element key="custom_1_int">
        <object_param_int_accessor object="gold" param_int="count"/>
      </element>
    </parameters></analytics_event>)")
      .Apply(context);

  EXPECT_THAT(analytics->Take(), ElementsAre(R"({"custom_1_int":9,"event_name":"paid"})"));
  EXPECT_EQ(Count("gold"), 0);
}

TEST_F(EventOperationsTest, EachSdkGetsTheValuesInItsOwnTypes) {
  StartSdks();
  // Begins after the SDKs are up, so their start-up lines are not among those compared.
  const Testing::LogCapture log;

  Apply(R"(<fb_event name="a" value_to_sum="3">)" + ONE_OF_EACH + "</fb_event>");
  Apply(R"(<fb_event name="b"/>)");
  Apply(R"(<firebase_event name="c">)" + ONE_OF_EACH + "</firebase_event>");

  // The same value is false for the social SDK and 0 for the other. Left out of the data,
  // value_to_sum is 0 and the parameters are empty.
  EXPECT_THAT(log.Lines(), ElementsAre(R"(Social event: a 3 {level: 7, pack: "main", won: false})",
                                       "Social event: b 0 {}",
                                       R"(Analytics event: c {level: 7, pack: "main", won: 0})"));
}

TEST_F(EventOperationsTest, AnObjectAmongTheParametersFailsTheOperationAndReportsNothing) {
  const std::string social = "<fb_event>" + AN_OBJECT + "</fb_event>";
  EXPECT_EQ(FailureOf(social), "") << "before its SDK is up, the event is not even looked at";
  StartSdks();
  const Testing::LogCapture log;

  EXPECT_EQ(FailureOf(social), "Unacceptable FB event parameter type");
  EXPECT_EQ(FailureOf("<firebase_event>" + AN_OBJECT + "</firebase_event>"),
            "Unacceptable event parameter type");
  EXPECT_EQ(FailureOf("<analytics_event>" + AN_OBJECT + "</analytics_event>"),
            "Unacceptable event parameter type");

  EXPECT_THAT(log.Lines(), IsEmpty());
  EXPECT_THAT(analytics->Take(), IsEmpty());
}

TEST_F(EventOperationsTest, ATrackEventIsAMilestoneAndNeedsBothItsKeys) {
  const Analytics::Time time;
  // Has to exist before the operation runs, since tracking without an instance throws.
  const Analytics::TrackHandler tracker(*analytics, time);
  const std::string id = R"(<track_id><value_string_accessor value="step"/></track_id>)";

  Apply(R"(<track_event type="Tutorial">)" + id + "</track_event>");

  EXPECT_THAT(FailureOf(R"(<track_event type="load"/>)"), HasSubstr("track_id is missing"));
  EXPECT_THAT(FailureOf("<track_event>" + id + "</track_event>"), HasSubstr("type is missing"));
  // Three operations leave one entry, so a failed one records no milestone. The type is written in
  // lower case.
  EXPECT_THAT(analytics->Take(),
              ElementsAre(HasSubstr(R"("track_type":"tutorial","track_id":"step")")));
}

}  // namespace
}  // namespace Game::Core::Service
