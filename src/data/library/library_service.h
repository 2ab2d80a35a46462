#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/library/data_library.h"
#include "framework/services/service.h"

namespace Game::Core::Service::Library {

/// Keeps one library for each data class.
class ILibraryService : public IService {
 public:
  /// Takes the place of any earlier library of its class.
  virtual void RegisterLibrary(std::unique_ptr<IDataLibrary> library) = 0;
  /// Made on first request.
  virtual IDataLibrary& GetLibrary(const Serial::Type& type) = 0;
};

/// A flat set of libraries: an object is found only through its own class.
class LibraryServiceBase : public ILibraryService {
 public:
  void RegisterLibrary(std::unique_ptr<IDataLibrary> library) override;
  IDataLibrary& GetLibrary(const Serial::Type& type) override;

 protected:
  virtual std::unique_ptr<IDataLibrary> CreateLibrary(const Serial::Type& type);

 private:
  std::unordered_map<const Serial::Type*, IDataLibrary*> _libraries;
  /// Replaced libraries stay, as their objects may still be in use.
  std::vector<std::unique_ptr<IDataLibrary>> _owned;
};

/// Libraries in a tree: an object is found through its own class and through any of its bases.
class LibraryNodeService : public LibraryServiceBase {
 protected:
  std::unique_ptr<IDataLibrary> CreateLibrary(const Serial::Type& type) override;
};

/// The object with this id in the registered service's library of `type`, or null. Creates nothing.
Serial::ISerialize* FindLibraryObject(const Serial::Type& type, const std::string& id);

/// Null also for an object that is not a `T`.
template <class T>
T* FindLibraryObject(const std::string& id) {
  Serial::ISerialize* object = FindLibraryObject(Serial::TypeOf<T>(), id);
  if (T* found = Serial::CastByType<T>(object)) return found;
  return dynamic_cast<T*>(object);
}

}  // namespace Game::Core::Service::Library
