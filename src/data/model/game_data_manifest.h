#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/model/class_list.h"
#include "data/serial/document.h"
#include "data/serial/type_manifest.h"

namespace Game::Core::Service::Library {
class ILibraryService;
}

namespace Game::Data {

namespace User {
class BaseUser;
}

/// The document of everything the game reads and writes. It writes a parameter handle as its id.
class GameDataDocument : public Core::Serial::Basic::DefaultDocument {
 public:
  std::optional<std::string> GetObjectLink(ISerialize& object) override;
};

/// How the game's classes stand in documents. The game data, the profile and the picture documents
/// all go through the one manifest and its document, so an id in one finds an object from another.
class GameDataManifest : public Core::Serial::DefaultTypeManifest {
 public:
  static GameDataManifest& Manifest();

  /// Empty for a type that is not a data class.
  static std::string_view GetTypeId(const Core::Serial::Type& type) { return type.classId; }

  /// Registers the classes, with the libraries of the registered library service. Only the first
  /// call does anything.
  void Init(const ClassList& classes);

  GameDataDocument& Document() { return _document; }

  /// The user that any "user" in a document is read into. The model sets it as it is made.
  User::BaseUser& ApplicationUser() const;
  void SetApplicationUser(User::BaseUser& user) { _user = &user; }

  /// Sets a reader or writer to this manifest and its document.
  template <class Serializer>
  void Attach(Serializer& serializer) {
    serializer.SetManifest(*this);
    serializer.SetDocument(_document);
  }

 private:
  void DefineTextForm(const Core::Serial::Type& type, const ClassList::TextForm& form);
  void DefineGeneratedClass(const Core::Serial::Type& type);
  void DefineLibraryType(std::string_view typeName, const Core::Serial::Type& dataType);

  GameDataDocument _document;
  User::BaseUser* _user = nullptr;
  Core::Service::Library::ILibraryService* _libraryService = nullptr;
};

}  // namespace Game::Data
