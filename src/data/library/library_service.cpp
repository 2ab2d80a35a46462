#include "data/library/library_service.h"

#include "framework/services/service_locator.h"

namespace Game::Core::Service::Library {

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
  return RequireService<ILibraryService>().GetLibrary(type).GetData(id);
}

}  // namespace Game::Core::Service::Library
