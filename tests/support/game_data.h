#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/classes/class_list.h"
#include "data/library/library_service.h"
#include "data/model/game_data_manifest.h"
#include "data/serial/xml/xml_deserializer.h"
#include "framework/services/service_locator.h"
#include "support/log_capture.h"

// Header-only, as it needs the application's libraries and the support library links none of them.

namespace Testing {

/// The manifest, ready with `classes` and a library service. Call it before loading to use a list
/// other than the application's.
inline Game::Data::GameDataManifest& InitGameData(
    const Game::Data::ClassList& classes = Game::Data::GeneratedBasicClasses()) {
  namespace Library = Game::Core::Service::Library;
  auto& services = Game::Core::ServiceLocator::Instance();
  if (!services.GetService<Library::ILibraryService>()) {
    services.RegisterService<Library::ILibraryService>(
        std::make_unique<Library::LibraryNodeService>());
  }
  auto& manifest = Game::Data::GameDataManifest::Manifest();
  manifest.Init(classes);
  return manifest;
}

/// Reads root objects, such as `<item id="gold"/><flag id="seen"/>`, as game data.
inline void LoadGameData(std::string_view rootObjects) {
  Game::Core::Serial::Xml::XMLDeserializer reader;
  InitGameData().Attach(reader);
  reader.Deserialize("<root>" + std::string(rootObjects) + "</root>", reader.Document());
}

/// The message with which reading those root objects fails; empty if it does not.
inline std::string LoadError(std::string_view rootObjects) {
  const LogCapture log;
  try {
    LoadGameData(rootObjects);
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

/// The loaded root object with this id.
template <class T>
T& Find(const std::string& id) {
  using namespace Game::Core::Serial;
  return Required(FromValue<T*>(InitGameData().Document().GetObjectById(id)), id);
}

/// Reads one object that needs no id, such as `<condition_true/>`. It may link to what is loaded.
template <class T>
T& ReadObject(std::string_view xml) {
  using namespace Game::Core::Serial;
  Xml::XMLDeserializer reader;
  InitGameData().Attach(reader);
  return Required(FromValue<T*>(reader.Deserialize(xml, TypeOf<T>())), xml);
}

}  // namespace Testing
