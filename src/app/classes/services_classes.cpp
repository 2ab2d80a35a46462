/*
 * Adds the services layer's classes to the shared list, for ads, analytics, notifications and the
 * session protocol. Each namespace has a private `AddClasses`, and `AddServicesClasses` calls all
 * four.
 */
#include "app/classes/class_list.h"
#include "services/ads/ad_data.h"
#include "services/analytics/event_operations.h"
#include "services/notifications/notifications.h"
#include "services/session/session_envelopes.h"
#include "services/session/session_records.h"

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
  // `Notifications` is the class here, which hides the namespace around it.
  classes.Add<Notifications, Notification, ExcludedTimePeriod>();
  classes.Add<NotificationTimeStrategy, AbsoluteTimeStrategy, RelativeIntervalTimeStrategy>();
}
}  // namespace
}  // namespace Notifications

namespace Protocol {
namespace {
void AddClasses(ClassList& classes) {
  namespace Session = Core::Service::Session;
  // Unlike the entries below, this one ties an interface to a class and gives a name as text.
  // Renaming either type in C++ therefore leaves "$reply" as it is.
  classes.AddImplementation<Session::ISessionReply, Session::SessionCommandResponse>("$reply");
  // Requests and responses mirror each other, so a new request here usually goes with a response
  // below.
  classes.Add<Request, AuthRequest, UserRequest, StaticObjectRequest>();
  classes.Add<RequestGameLogin, RequestGameUpdate>();
  classes.Add<Response, AuthResponse, UserResponse, StaticObjectResponse>();
  classes.Add<ResponseGameLogin, ResponseGameUpdate>();
  classes.Add<SessionException, SessionIncorrectException>();
}
}  // namespace
}  // namespace Protocol

void AddServicesClasses(ClassList& classes) {
  Ads::AddClasses(classes);
  Analytics::AddClasses(classes);
  Notifications::AddClasses(classes);
  Protocol::AddClasses(classes);
}

}  // namespace Game::Data
