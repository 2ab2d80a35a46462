/*
 * Keeps the values in a map that is filled from a JSON object at construction and written back
 * whole by `Save`. `Set` and `Remove` raise `_changed`, without which `Save` does nothing. Loading
 * fills the map directly, so values just read do not count as a change.
 */
#include "engine/files/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/codec/utf8.h"
#include "engine/core/app_info.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/files/files.h"

namespace Engine {

using Json = nlohmann::json;

Preferences::Preferences() : _file(AppInfo::Current().persistentDataPath / "preferences.json") {
  try {
    if (std::filesystem::exists(_file)) Load();
  } catch (const std::exception& error) {
    Log::Warning("Ignoring the preferences in {}: {}", _file.string(), error.what());
  }
}

Preferences& Preferences::Instance() { return Global<Preferences>(); }

template <class T>
std::optional<T> Preferences::Get(const std::string& key) const {
  const auto entry = _values.find(key);
  // Nothing is converted: asking for an int where the string "7" is stored gives nothing.
  if (entry == _values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
  return std::get<T>(entry->second);
}

std::optional<int> Preferences::GetInt(const std::string& key) const { return Get<int>(key); }

std::optional<std::string> Preferences::GetString(const std::string& key) const {
  return Get<std::string>(key);
}

void Preferences::Save() {
  if (!_changed) return;
  auto document = Json::object();
  for (const auto& entry : _values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  Guarded("Preferences", [&] {
    // Bytes that are not UTF-8 are replaced, where the default handler would throw. A failed write
    // skips clearing the flag.
    ReplaceFile(_file, document.dump(2, ' ', false, Json::error_handler_t::replace));
    _changed = false;
  });
}

void Preferences::Load() {
  const std::string text = ReadFile(_file);
  RequireValidText(text);
  const auto document = Json::parse(text);
  // A document that is not an object throws here, before any value is stored. Values of other
  // kinds are passed over.
  for (const auto& [key, value] : document.get_ref<const Json::object_t&>()) {
    if (value.is_number_integer()) _values[key] = value.get<int>();
    if (value.is_string()) _values[key] = value.get<std::string>();
  }
}

void Preferences::Set(const std::string& key, const Value& value) {
  if (Has(key) && _values.at(key) == value) return;
  _values[key] = value;
  _changed = true;
}

}  // namespace Engine
