#pragma once

#include "framework/services/service.h"

namespace Game::Core::Service::User {

/// Keeps the application's user between runs. `Init` loads the profile, after the game data.
class IUserService : public IInitializableService {
 public:
  /// Writes the whole user, before it returns. On failure it throws, and the old profile stands.
  virtual void SaveUser() = 0;
};

}  // namespace Game::Core::Service::User
