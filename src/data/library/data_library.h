#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/serial/data_storage.h"
#include "framework/util/flat_map.h"

namespace Game::Core::Service::Library {

/// The objects of one library class, by id. It owns those it creates.
class IDataLibrary {
 public:
  virtual ~IDataLibrary() = default;

  virtual const Serial::Type& DataType() const = 0;
  /// In the order they became known.
  virtual const std::vector<std::string>& IdList() const = 0;

  virtual bool HasData(const std::string& id) const = 0;
  /// The object with this id. If there is none it is made when `create` is set, and null otherwise.
  virtual Serial::ISerialize* GetData(const std::string& id, bool create = false) = 0;
  /// Files an object that someone else owns.
  virtual void SetData(const std::string& id, Serial::ISerialize& data) = 0;
  /// Frees the id. The object stays allocated, for whoever still points at it.
  virtual void RemoveData(const std::string& id) = 0;
};

/// A library on its own.
class DataLibraryBase : public IDataLibrary {
 public:
  explicit DataLibraryBase(const Serial::Type& dataType) : _dataType(dataType) {}

  const Serial::Type& DataType() const override { return _dataType; }
  const std::vector<std::string>& IdList() const override { return _idList; }

  bool HasData(const std::string& id) const override { return _library.Contains(id); }
  Serial::ISerialize* GetData(const std::string& id, bool create = false) override;
  void SetData(const std::string& id, Serial::ISerialize& data) override;
  void RemoveData(const std::string& id) override;

 protected:
  /// Makes and files the object for an id that is not known yet.
  virtual Serial::ISerialize* CreateData(const std::string& id);

  /// Files `data` under an id that has none, and gives true. Gives false if `data` has the id
  /// already, and throws if another object has it.
  bool FileNew(const std::string& id, Serial::ISerialize& data);

 private:
  const Serial::Type& _dataType;
  Util::FlatMap<std::string, Serial::ISerialize*> _library;
  std::vector<std::string> _idList;
  std::vector<std::unique_ptr<Serial::ISerialize>> _created;
};

/// A library in a tree that follows the class hierarchy: its objects are also found through the
/// libraries of all its base classes, so an id is unique within a family of classes.
class DataLibraryNode : public DataLibraryBase {
 public:
  DataLibraryNode(const Serial::Type& dataType, DataLibraryNode* parentNode)
      : DataLibraryBase(dataType), _parentNode(parentNode) {}

  void SetData(const std::string& id, Serial::ISerialize& data) override;
  void RemoveData(const std::string& id) override;

 protected:
  /// Null when a sibling class has taken the id.
  Serial::ISerialize* CreateData(const std::string& id) override;

 private:
  DataLibraryNode* _parentNode;
};

}  // namespace Game::Core::Service::Library

namespace Game::Core::Serial::Basic {

/// Answers links from a library, without creating anything.
class LibraryDataStorage : public IDataStorage {
 public:
  explicit LibraryDataStorage(Service::Library::IDataLibrary& library) : _library(library) {}

  Value GetObjectById(const std::string& id) override { return _library.GetData(id); }

 private:
  Service::Library::IDataLibrary& _library;
};

}  // namespace Game::Core::Serial::Basic
