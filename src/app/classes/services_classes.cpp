#include "app/classes/class_list.h"
#include "services/ads/ad_data.h"
#include "services/analytics/event_operations.h"
#include "services/notifications/notifications.h"

namespace Game::Data {

namespace Ads {
namespace {
void AddClasses(ClassList& classes) {
  classes.Add<AdService, ConditionRewardedVideoAvailable>();
  classes.Add<InterstitialAdAction, IntestitialAdContext, UserOperationShowInterstitial>();
  classes.Add<RewardedVideoAdRewardedAction, RewardedVideoAdRewardedContext,
              UserOperationShowRewardedVideo>();
}
}  // namespace
}  // namespace Ads

namespace Analytics {
namespace {
void AddClasses(ClassList& classes) {
  classes.Add<AnalyticsEventParam, EventParam>();
  classes.Add<AnalyticsEvent, FbEvent, FirebaseEvent, TrackEvent>();
}
}  // namespace
}  // namespace Analytics

namespace Notifications {
namespace {
void AddClasses(ClassList& classes) {
  classes.Add<Notifications, Notification, ExcludedTimePeriod>();
  classes.Add<NotificationTimeStrategy, AbsoluteTimeStrategy, RelativeIntervalTimeStrategy>();
}
}  // namespace
}  // namespace Notifications

void AddServicesClasses(ClassList& classes) {
  Ads::AddClasses(classes);
  Analytics::AddClasses(classes);
  Notifications::AddClasses(classes);
}

}  // namespace Game::Data
