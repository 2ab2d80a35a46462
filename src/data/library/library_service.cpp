#include "data/library/library_service.h"

#include "engine/core/global.h"
#include "framework/services/service_locator.h"

namespace Game::Core::Service::Library {
namespace {

/// The registered library service, once asked for. A service keeps its key until the globals are
/// released, and this goes with them, so it never outlives the service.
struct RegisteredLibraries {
  ILibraryService* service = nullptr;
};

ILibraryService& LibraryService() {
  auto& registered = Engine::Global<RegisteredLibraries>();
  if (!registered.service) registered.service = &RequireService<ILibraryService>();
  return *registered.service;
}

}  // namespace

void LibraryServiceBase::RegisterLibrary(std::unique_ptr<IDataLibrary> library) {
  _libraries[&library->DataType()] = library.get();
  _owned.push_back(std::move(library));
}

IDataLibrary& LibraryServiceBase::GetLibrary(const Serial::Type& type) {
  if (!_libraries.contains(&type)) RegisterLibrary(CreateLibrary(type));
  return *_libraries.at(&type);
}

std::unique_ptr<IDataLibrary> LibraryServiceBase::CreateLibrary(const Serial::Type& type) {
  return std::make_unique<DataLibraryBase>(type);
}

std::unique_ptr<IDataLibrary> LibraryNodeService::CreateLibrary(const Serial::Type& type) {
  auto* parent = type.base ? dynamic_cast<DataLibraryNode*>(&GetLibrary(*type.base)) : nullptr;
  return std::make_unique<DataLibraryNode>(type, parent);
}

Serial::ISerialize* FindLibraryObject(const Serial::Type& type, const std::string& id) {
  return LibraryService().GetLibrary(type).GetData(id);
}

}  // namespace Game::Core::Service::Library
