#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

/// Small values by key that last from run to run, in one file of the player's data. A change is
/// visible at once and lasts from the next `Save`. A damaged file counts as an empty one.
class Preferences {
 public:
  Preferences();
  static Preferences& Instance();

  bool Has(const std::string& key) const { return _values.contains(key); }
  // Absent also where the key holds a value of the other kind.
  std::optional<int> GetInt(const std::string& key) const;
  std::optional<std::string> GetString(const std::string& key) const;

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }
  void Remove(const std::string& key) { _changed = _values.erase(key) > 0 || _changed; }

  /// Replaces the file if anything has changed. A failure is logged, and tried again next time.
  void Save();

 private:
  using Value = std::variant<int, std::string>;

  void Load();
  template <class T>
  std::optional<T> Get(const std::string& key) const;
  void Set(const std::string& key, const Value& value);

  std::filesystem::path _file;
  std::map<std::string, Value> _values;
  bool _changed = false;
};

}  // namespace Engine
