#pragma once

#include <filesystem>

#include "framework/services/service.h"

namespace Game::Core::Service::User {

/// Keeps the application's user between runs. `Init` loads the profile, after the game data.
class IUserService : public IInitializableService {
 public:
  /// Writes the whole user, before it returns. On failure it throws, and the old profile stands.
  virtual void SaveUser() = 0;
};

/// Keeps the user in one XML file. A missing file is a new player; one that cannot be read is an
/// error, and is left as it is.
class UserService : public IUserService {
 public:
  static std::filesystem::path ProfilePath();
  /// Renames the profile, over no other file, so that the next launch is a new player's.
  static void SetProfileAside();

  void Init() override;
  void SaveUser() override;
};

}  // namespace Game::Core::Service::User
