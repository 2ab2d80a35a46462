/*
 * Looks texts up in the engine's current localisation and keeps a language of its own, a change of
 * which is only announced through an event. Init must come before the lookup that falls back to
 * the key; the optional one works without it.
 */
#include "data/config/locale_service.h"

#include <stdexcept>

#include "engine/locale/localization.h"

namespace Game::Core::Service::Locale {

std::string LocaleService::ProcessRawString(std::string_view raw) {
  std::string text(raw);
  // The longer spelling goes first: otherwise its `\n` part would be replaced alone and leave a
  // spelt-out `\r` behind.
  for (const std::string_view spelt : {R"(\r\n)", R"(\n)"}) {
    for (auto at = text.find(spelt); at != std::string::npos; at = text.find(spelt, at)) {
      text.replace(at, spelt.size(), "\n");
    }
  }
  return text;
}

void LocaleService::Init() {
  if (_initialized) throw std::logic_error("Service already initialized.");
  ReportOwnProgress(1);
  // Set before the event, so that a listener can already use the lookup that checks it.
  _initialized = true;
  OnCompletedEvent(*this);
  Report(1);
}

void LocaleService::SetCurrentLanguage(Engine::SystemLanguage language) {
  if (language == _currentLocale) return;
  _currentLocale = language;
  EventLanguageChanged(language);
}

std::optional<std::string> LocaleService::GetLocalized(std::string_view key) const {
  return Engine::Localization::Current().Translate(key);
}

std::string LocaleService::GetLocalized(std::string_view key,
                                        Engine::SystemLanguage /*language*/) const {
  if (!_initialized) throw std::logic_error("LocaleService not initialized yet.");
  return GetLocalized(key).value_or(std::string(key));
}

}  // namespace Game::Core::Service::Locale
