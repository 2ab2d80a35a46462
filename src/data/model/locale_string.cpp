/*
 * Asks the registered locale service on every call and caches nothing, so the answer follows
 * whatever that service holds at the time.
 */
#include "data/model/locale_string.h"

#include "data/config/locale_service.h"
#include "framework/services/service_locator.h"

namespace Game::Data::Common {
namespace {

const Core::Service::Locale::ILocaleService& LocaleService() {
  return Core::RequireService<Core::Service::Locale::ILocaleService>();
}

}  // namespace

std::optional<std::string> LocaleString::Localized() const {
  return LocaleService().GetLocalized(_key);
}

bool LocaleString::Filled() const { return LocaleService().HasLocale(_key); }

}  // namespace Game::Data::Common
