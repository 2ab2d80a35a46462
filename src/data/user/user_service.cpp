/*
 * Loads the user's profile from an XML file and writes it back on request. Init parses the file,
 * removes timers that the game data does not define, and has the deserializer fill the manifest's
 * application user, which is also what SaveUser serializes. The game data must be in place first,
 * as the timers are looked up in it.
 */
#include "data/user/user_service.h"

#include "data/library/library_service.h"
#include "data/model/game_data_manifest.h"
#include "data/serial/xml/xml_deserializer.h"
#include "data/serial/xml/xml_serializer.h"
#include "data/user/base_user.h"
#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "framework/xml/xml_document.h"

namespace Game::Core::Service::User {
namespace {

using Data::GameDataManifest;
using Serial::DataError;

bool IsTimerDefined(const std::string& id) {
  const auto* timers = GameDataManifest::Manifest().GetRegistry("timer");
  return timers && Library::FindLibraryObject(*timers->DataType, id);
}

/// A newer configuration may have done away with a timer that was running.
void DropUndefinedTimers(const pugi::xml_document& profile) {
  pugi::xml_node timers = profile.select_node("//timers").node();
  if (!timers) throw DataError("The profile has no timers element");
  for (pugi::xml_node next = timers.last_child(); next;) {
    // Steps on before the removal, since the handle of a removed node can no longer be followed.
    const pugi::xml_node timer = std::exchange(next, next.previous_sibling());
    const pugi::xml_attribute id = timer.attribute("key");
    if (!id) throw DataError("A timer in the profile has no key");
    if (!IsTimerDefined(id.value())) timers.remove_child(timer);
  }
}

void LoadProfile(const std::filesystem::path& path) {
  const pugi::xml_document profile = Util::ParseXml(Engine::ReadFile(path));
  DropUndefinedTimers(profile);

  Serial::Xml::XMLDeserializer reader;
  auto& manifest = GameDataManifest::Manifest();
  manifest.Attach(reader);
  const Serial::Value user = reader.Deserialize(profile, Serial::TypeOf<Data::BaseUser>());
  // The reader must have filled the existing user, not produced another object or nothing.
  if (user != &manifest.ApplicationUser()) throw DataError("The profile holds no user");
}

}  // namespace

std::filesystem::path UserService::ProfilePath() {
  return Engine::AppInfo::Current().persistentDataPath / "profile" / "profile.data";
}

void UserService::SetProfileAside() {
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    // Tries profile.data.unreadable-1, then -2 and so on until a name is free; += extends the file
    // name where / would add a path level.
    aside = ProfilePath() += fmt::format(".unreadable-{}", number);
  }
  std::filesystem::rename(ProfilePath(), aside);
}

void UserService::Init() {
  try {
    if (std::filesystem::exists(ProfilePath())) LoadProfile(ProfilePath());
  } catch (const std::exception& error) {
    Engine::Log::Error("Cannot load {}: {}", ProfilePath().string(), error.what());
    OnErrorEvent(*this);
    return;
  }
  // Raised outside the try, so an exception from a handler is not taken for a failed load.
  OnCompletedEvent(*this);
}

void UserService::SaveUser() {
  Serial::Xml::XMLSerializer writer;
  auto& manifest = GameDataManifest::Manifest();
  manifest.Attach(writer);
  // The text is complete before the file is touched, so a failure to serialize leaves the old
  // profile.
  Engine::ReplaceFile(ProfilePath(), writer.Serialize(&manifest.ApplicationUser()));
}

}  // namespace Game::Core::Service::User
