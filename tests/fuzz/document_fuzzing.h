#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/classes/class_list.h"
#include "data/library/library_service.h"
#include "data/model/game_data_manifest.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "framework/services/service_locator.h"
#include "framework/time/time_service.h"
#include "rules/game/model.h"
#include "rules/triggers/trigger_service.h"

namespace Fuzzing {

/// Starts over with the services that reading calls on, and an empty document.
inline Game::Data::GameDataManifest& FreshManifest() {
  using namespace Game::Core;
  Engine::ReleaseGlobals();
  Engine::Log::Redirect([](Engine::Log::Level, std::string_view) {});
  auto& services = ServiceLocator::Instance();
  services.RegisterService<Service::Library::ILibraryService>(
      std::make_unique<Service::Library::LibraryNodeService>());
  services.RegisterService<ITimeService>(std::make_unique<TimeService>());
  services.RegisterService<Service::ITriggerService>(std::make_unique<Service::TriggerService>())
      .Connect(Model::Model::Instance());

  auto& manifest = Game::Data::GameDataManifest::Manifest();
  manifest.Init(Game::Data::GeneratedBasicClasses());
  return manifest;
}

/// Reads `text` as a whole document and as a single object, writes what it read, and reads that.
/// Any step may fail, but none may crash or hang.
template <class Reader, class Writer>
void ReadAndRewrite(std::string_view text) {
  using Game::Core::Serial::Definition;
  auto& manifest = FreshManifest();
  Reader reader;
  Writer writer;
  manifest.Attach(reader);
  manifest.Attach(writer);
  // One document serves both, so the second read meets whatever a failed first one left behind.
  for (const Definition& definition : {Definition(manifest.Document()), Definition()}) {
    try {
      reader.Deserialize(writer.Serialize(reader.Deserialize(text, definition)), definition);
    } catch (const std::exception&) {
      continue;
    }
  }
}

}  // namespace Fuzzing
