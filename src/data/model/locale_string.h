#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/model/generated.h"

namespace Game::Data {
namespace Common {

/// A localisation key, and the text it has in the current language.
class LocaleString : public Generated<LocaleString> {
 public:
  static constexpr std::string_view CLASS_ID = "locale_string";

  LocaleString() = default;
  explicit LocaleString(std::string key) : _key(std::move(key)) {}

  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }

  /// Empty when the table lacks the key.
  std::optional<std::string> Localized() const;
  std::string ToString() const { return Localized().value_or(""); }
  /// Whether the table has the key.
  bool Filled() const;

 private:
  std::string _key;
};

}  // namespace Common

using Common::LocaleString;

}  // namespace Game::Data
