#include "data/serial/type_manifest.h"

#include <fmt/format.h>

#include "data/serial/serial_input.h"

namespace Game::Core::Serial {

TypeDefinitionRegistry& DefaultTypeManifest::DefineType(std::string_view typeName, const Type& type,
                                                        Definition classDefinition) {
  if (typeName.empty()) throw DataError(fmt::format("typeName for type {} is null", type.Name()));
  TypeDefinitionRegistry& registry = _definitions.emplace_back();
  registry.TypeName = typeName;
  registry.DataType = &type;
  registry.ClassDefinition =
      classDefinition.IsEmpty() ? Definition(type) : std::move(classDefinition);
  _definitionByTypeName[registry.TypeName] = &registry;
  _definitionByClass[&type] = &registry;
  return registry;
}

const TypeDefinitionRegistry* DefaultTypeManifest::GetRegistry(std::string_view classId) const {
  const auto found = _definitionByTypeName.find(classId);
  return found == _definitionByTypeName.end() ? nullptr : found->second;
}

const TypeDefinitionRegistry* DefaultTypeManifest::GetRegistry(const Type* type) const {
  const auto found = _definitionByClass.find(type);
  return found == _definitionByClass.end() ? nullptr : found->second;
}

IDataStorage* DefaultTypeManifest::GetStorage(const Type* type) const {
  const auto found = _storage.find(type);
  return found == _storage.end() ? nullptr : found->second.get();
}

void DefaultTypeManifest::RegisterStorage(const Type& type, std::unique_ptr<IDataStorage> storage) {
  if (!_storage.try_emplace(&type, std::move(storage)).second) {
    throw DataError("This storage already mapped!");
  }
}

void DefaultTypeManifest::DefineEnum(std::string_view typeName, const Type& type) {
  const auto getById = [&type](const std::string& id) { return Value(EnumValueById(type, id)); };
  RegisterStorage(type, std::make_unique<Basic::MethodDataStorage>(getById));

  const auto define = [getById](const ISerialReadContext& context) {
    return Definition::Of(getById(context.GetRaw().ToString()));
  };
  DefineType(typeName, type, Definition(define)).ClassDescription = [](const Value& value) {
    if (value.GetKind() != Kind::Enum) throw DataError("Enum is null!");
    return Value(value.ToString());
  };
}

}  // namespace Game::Core::Serial
