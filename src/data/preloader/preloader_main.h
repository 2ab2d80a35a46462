#pragma once

#include <string>
#include <vector>

#include "data/config/locale_record.h"
#include "framework/preloader/go_to_preloader.h"
#include "framework/services/service_initializers.h"

namespace Game::Core::App::Preloader {

/// The base of the preloader scene's main component. A subclass replaces `OnCreated`, so that the
/// scene does not load itself again, and there calls `MarkComplete` and adds its initialisers.
class PreloaderMain : public GoToPreloader {
 public:
  ServiceParallelInitializer serviceInitializer;

 protected:
  PreloaderMain() = default;

  /// Pairs the names of a record's texts, such as "en_us", with their values. Unknown names and
  /// the surplus of the longer list are passed over.
  static Core::Service::Locale::LocaleRecord CreateLocalization(
      const std::vector<std::string>& keys, const std::vector<std::string>& values);
};

}  // namespace Game::Core::App::Preloader
