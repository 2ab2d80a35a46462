#include "app/classes/class_list.h"
#include "services/analytics/event_operations.h"

namespace Game::Data {

namespace Analytics {
namespace {
void AddClasses(ClassList& classes) {
  classes.Add<AnalyticsEventParam, EventParam>();
  classes.Add<AnalyticsEvent, FbEvent, FirebaseEvent, TrackEvent>();
}
}  // namespace
}  // namespace Analytics

void AddServicesClasses(ClassList& classes) { Analytics::AddClasses(classes); }

}  // namespace Game::Data
