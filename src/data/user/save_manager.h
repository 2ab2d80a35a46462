#pragma once

#include "data/user/user_service.h"
#include "engine/scene/component.h"
#include "framework/services/service_locator.h"

namespace Game::Core::Service::User {

/// Saves the profile when the application pauses or quits. It is made only once start-up has
/// succeeded, so a profile that failed to load is never overwritten.
class SaveManager : public Engine::Component {
 protected:
  void OnApplicationPause(bool paused) override {
    if (paused) Save();
  }
  void OnApplicationQuit() override { Save(); }

 private:
  static void Save() { RequireService<IUserService>().SaveUser(); }
};

}  // namespace Game::Core::Service::User
