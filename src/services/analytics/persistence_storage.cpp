/*
 * Stores the handlers' values in the engine's shared preferences. Reads, writes and presence
 * checks all pass through Prefixed, so they agree on the stored name.
 */
#include "services/analytics/persistence_storage.h"

#include "engine/files/preferences.h"

namespace Game::Core::Service::Analytics {
namespace {

using Engine::Preferences;

// "APP_RUN_COUNT" becomes "LOCAL_ANALYTICS_APP_RUN_COUNT". Changing the prefix would cut existing
// installations off from their stored counters.
std::string Prefixed(std::string_view key) {
  return std::string(PreferencesPersistenceStorage::Prefix).append(key);
}

}  // namespace

void PreferencesPersistenceStorage::SetValue(std::string_view key, int val) {
  Preferences::Instance().SetInt(Prefixed(key), val);
  // Saves at once because the handlers never ask for it themselves; setting several values
  // therefore saves several times.
  Preferences::Instance().Save();
}

void PreferencesPersistenceStorage::SetValue(std::string_view key, const std::string& val) {
  Preferences::Instance().SetString(Prefixed(key), val);
  Preferences::Instance().Save();
}

int PreferencesPersistenceStorage::GetIntValue(std::string_view key, int defaultValue) const {
  // A stored 0 and a missing key look alike to a caller whose default is 0; HasValue tells them
  // apart.
  return Preferences::Instance().GetInt(Prefixed(key)).value_or(defaultValue);
}

std::string PreferencesPersistenceStorage::GetStringValue(std::string_view key,
                                                          const std::string& defaultValue) const {
  return Preferences::Instance().GetString(Prefixed(key)).value_or(defaultValue);
}

bool PreferencesPersistenceStorage::HasValue(std::string_view key) const {
  return Preferences::Instance().Has(Prefixed(key));
}

}  // namespace Game::Core::Service::Analytics
