#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "data/serial/data_storage.h"
#include "data/serial/definition.h"
#include "framework/util/flat_map.h"

namespace Game::Core::Serial {

/// How one type stands in documents.
struct TypeDefinitionRegistry {
  /// The class id.
  std::string TypeName;
  const Type* DataType = nullptr;
  /// What to make of a value found under the class id.
  Definition ClassDefinition;
  /// Gives the scalar that is written in place of a value of the type; empty for most types.
  std::function<Value(const Value& value)> ClassDescription;
  /// Whether objects of the type are written as links.
  bool Linkable = false;
};

/// Tells readers and writers which class id is which type, and who answers the links to a type. All
/// lookups are by exact type, and give null when there is no entry.
class IDataTypeManifest {
 public:
  virtual ~IDataTypeManifest() = default;

  /// Replaces any earlier entry for the name and for the type. Without a `classDefinition`, values
  /// are made by the type's constructor.
  virtual TypeDefinitionRegistry& DefineType(std::string_view typeName, const Type& type,
                                             Definition classDefinition = {}) = 0;

  virtual const TypeDefinitionRegistry* GetRegistry(std::string_view classId) const = 0;
  virtual const TypeDefinitionRegistry* GetRegistry(const Type* type) const = 0;
  virtual IDataStorage* GetStorage(const Type* type) const = 0;
};

/// A manifest that is filled by hand.
class DefaultTypeManifest : public IDataTypeManifest {
 public:
  TypeDefinitionRegistry& DefineType(std::string_view typeName, const Type& type,
                                     Definition classDefinition = {}) override;

  const TypeDefinitionRegistry* GetRegistry(std::string_view classId) const override;
  const TypeDefinitionRegistry* GetRegistry(const Type* type) const override;
  IDataStorage* GetStorage(const Type* type) const override;

  /// A type has at most one storage, and keeps it.
  void RegisterStorage(const Type& type, std::unique_ptr<IDataStorage> storage);

  /// Lets the values of the enumeration `type` stand in documents as their ids.
  void DefineEnum(std::string_view typeName, const Type& type);

 private:
  /// Hashes a class id eight letters at a time: ids are short, and one is looked up for every
  /// object read.
  struct ClassIdHash {
    std::size_t operator()(std::string_view classId) const;
  };

  std::deque<TypeDefinitionRegistry> _definitions;
  /// The keys are the registries' own names, which stay where they are.
  Util::FlatMap<std::string_view, const TypeDefinitionRegistry*, ClassIdHash> _definitionByTypeName;
  Util::FlatMap<const Type*, const TypeDefinitionRegistry*> _definitionByClass;
  /// Asked for every link that is read.
  Util::FlatMap<const Type*, std::unique_ptr<IDataStorage>> _storage;
};

}  // namespace Game::Core::Serial
