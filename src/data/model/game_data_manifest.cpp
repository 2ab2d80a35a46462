/*
 * Fills the manifest with a definition for each listed type. A definition decides what a read
 * gives for its type, such as a shared library object, the application's user, part of a text, or
 * an error. Text forms are registered apart, as storages that turn a short text into an object.
 * Init fetches the library service before it defines the types, as library types need it at once.
 */
#include "data/model/game_data_manifest.h"

#include "data/library/library_service.h"
#include "data/model/static_object.h"
#include "data/serial/serial_input.h"
#include "data/user/base_user.h"
#include "engine/core/global.h"
#include "framework/services/service_locator.h"

namespace Game::Data {
namespace {

using Core::Serial::Definition;
using Core::Serial::ISerialReadContext;
using Core::Service::Library::IDataLibrary;
using Core::Service::Library::ILibraryService;

/// A localisation key stands for its part from the first dot on.
Definition DefineLocaleString(const ISerialReadContext& context) {
  const std::string key = context.GetRaw().ToString();
  const auto dot = key.find('.');
  if (dot == std::string::npos) throw DataError("The localisation key " + key + " has no dot");
  // The dot itself stays: "item.sword.name" gives ".sword.name".
  return Definition::Of(key.substr(dot));
}

Definition DefineNothing(const ISerialReadContext& /*context*/) { return {}; }

/// A handle exists only as a member of its object.
Definition RefuseParam(const ISerialReadContext& /*context*/) {
  throw DataError("Type has no defined constructor!");
}

}  // namespace

std::optional<std::string> GameDataDocument::GetObjectLink(ISerialize& object) {
  // A handle gives its own id as the link; other objects get the default document's answer.
  if (const auto* param = dynamic_cast<const Param*>(&object)) return param->Id();
  return DefaultDocument::GetObjectLink(object);
}

GameDataManifest& GameDataManifest::Manifest() { return Engine::Global<GameDataManifest>(); }

void GameDataManifest::Init(const ClassList& classes) {
  // The service pointer doubles as the mark that this has run, so a second call does nothing, even
  // with another list.
  if (_libraryService) return;
  _libraryService = &Core::RequireService<ILibraryService>();

  for (const auto& [classId, contract, type] : classes.implementations) {
    DefineType(classId, *contract, type);
  }
  for (const Type* type : classes.types) {
    for (const auto& form : classes.textForms) {
      if (type->IsA(*form.family)) DefineTextForm(*type, form);
    }
    DefineGeneratedClass(*type);
  }
}

BaseUser& GameDataManifest::ApplicationUser() const {
  return Required(_user, "The application's user");
}

void GameDataManifest::DefineTextForm(const Type& type, const ClassList::TextForm& form) {
  // The function holds `this` as a plain pointer, so it must not be called after the manifest is
  // gone. The proxy is handed to the document, and the value is made from its address there.
  const auto makeProxy = [this, make = form.makeProxy](const std::string& text) {
    return Value(&_document.Adopt(make(text)));
  };
  RegisterStorage(type, std::make_unique<Core::Serial::Basic::MethodDataStorage>(makeProxy));
}

void GameDataManifest::DefineGeneratedClass(const Type& type) {
  const std::string_view classId = GetTypeId(type);
  if (type.kind == Core::Serial::Kind::Enum) {
    DefineEnum(type.FullName(), type);
  } else if (type.isLibrary) {
    DefineLibraryType(classId, type);
  } else if (&type == &TypeOf<LocaleString>()) {
    DefineType(classId, type, Definition(DefineLocaleString));
  } else if (&type == &TypeOf<BaseUser>()) {
    // BaseUser itself has to be caught before the next test, which it would pass as well.
    DefineType(classId, type, Definition(DefineNothing));
  } else if (type.IsA(TypeOf<BaseUser>())) {
    // The user is asked for at each read and not here, so it can be set after the types are
    // defined.
    DefineType(classId, type, Definition([this](const ISerialReadContext& /*context*/) {
                 return Definition(ApplicationUser());
               }));
  } else if (type.IsA(TypeOf<Param>())) {
    DefineType(classId, type, Definition(RefuseParam)).Linkable = true;
  } else {
    DefineType(classId, type);
  }
}

void GameDataManifest::DefineLibraryType(std::string_view typeName, const Type& dataType) {
  // The library is fixed here: one registered later for this class is not used by the definition.
  IDataLibrary* library = &_libraryService->GetLibrary(dataType);
  const auto define = [library](const ISerialReadContext& context) {
    // Only an object that is new joins the list, and only a new one is taken back on failure.
    const std::size_t known = library->IdList().size();
    Definition object = Definition::Of(library->GetData(std::string(context.GetKey()), true));
    if (library->IdList().size() != known) {
      // The steps run latest first, so the ids that joined later have left by then. Two words fit
      // in the step without an allocation.
      context.Document().OnRollback([library, known] {
        // With 5 ids known before, the new one is at index 5. The id is copied because RemoveData
        // erases the string from the list.
        const std::string id = library->IdList()[known];
        library->RemoveData(id);
      });
    }
    return object;
  };
  DefineType(typeName, dataType, Definition(define)).Linkable = true;
}

}  // namespace Game::Data
