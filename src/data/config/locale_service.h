#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/config/start_up_step.h"
#include "engine/device/system_language.h"
#include "framework/services/service.h"

namespace Game::Core::Service::Locale {

/// Where the game's data and services ask for localised text.
class ILocaleService : public IInitializableService {
 public:
  Engine::Event<Engine::SystemLanguage> EventLanguageChanged;

  /// Starts as the device's. Setting it does not change the language of the lookups.
  virtual Engine::SystemLanguage CurrentLanguage() const = 0;
  virtual void SetCurrentLanguage(Engine::SystemLanguage language) = 0;

  /// The term's text as the table has it now, its parameters unfilled, and in the order in which it
  /// is drawn if the current language is written from right to left; empty for an unknown term.
  virtual std::optional<std::string> GetLocalized(std::string_view key) const = 0;
  /// The same, but an unknown term gives itself. The language makes no difference.
  virtual std::string GetLocalized(std::string_view key, Engine::SystemLanguage language) const = 0;
  virtual bool HasLocale(std::string_view key) const = 0;
};

/// Answers from the engine's localisation, which the configuration service fills. It loads nothing
/// itself, so it completes at once.
class LocaleService : public ILocaleService, public StartUpStep {
 public:
  explicit LocaleService(Util::Progress::ProgressInspector* progress = nullptr)
      : StartUpStep("LocaleService", progress) {}

  /// Turns each spelt-out `\n` and `\r\n` into a line feed.
  static std::string ProcessRawString(std::string_view raw);

  void Init() override;

  Engine::SystemLanguage CurrentLanguage() const override { return _currentLocale; }
  void SetCurrentLanguage(Engine::SystemLanguage language) override;

  std::optional<std::string> GetLocalized(std::string_view key) const override;
  std::string GetLocalized(std::string_view key, Engine::SystemLanguage language) const override;
  bool HasLocale(std::string_view key) const override { return GetLocalized(key).has_value(); }

 private:
  Engine::SystemLanguage _currentLocale = Engine::CurrentSystemLanguage();
  bool _initialized = false;
};

}  // namespace Game::Core::Service::Locale
