/*
 * Carries running timers through the profile: reading hands the saved records to the timers model,
 * and writing collects them from it.
 */
#include "rules/user/user.h"

#include "framework/runtime/runtime_service.h"
#include "framework/services/service_locator.h"
#include "rules/timers/timer.h"

namespace Game::Data::User {

void User::Describe(Fields<User>& fields) { fields.Key("timers", &User::_timers); }

void User::Read(ISerialReadInput& input) {
  _timers.Clear();
  Generated::Read(input);
  _timersModel.UpdateUserTimers(_timers);
}

void User::Write(ISerialWriteOutput& output) {
  // WriteTo only adds, so without this a timer stopped since the last save would be written again.
  _timers.Clear();
  _timersModel.WriteTo(_timers);
  Generated::Write(output);
}

void UserModel::Initialize() {
  Core::RequireService<Core::IRuntimeService>().RegisterClient(TimersModel());
}

}  // namespace Game::Data::User
