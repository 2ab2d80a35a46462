/*
 * Keeps the types that documents can name, found by class id or by type, and the storages that
 * answer links. Both lookup maps point into one deque, whose entries stay put as it grows, so name
 * keys and returned references remain valid. Defining a type again adds an entry and repoints the
 * maps, while the old entry stays in the deque.
 */
#include "data/serial/type_manifest.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>

#include "data/serial/serial_input.h"

namespace Game::Core::Serial {

std::size_t DefaultTypeManifest::ClassIdHash::operator()(std::string_view classId) const {
  constexpr std::uint64_t MULTIPLIER = 0xFF51AFD7ED558CCD;
  std::uint64_t hash = classId.size();
  for (; classId.size() >= sizeof(std::uint64_t); classId.remove_prefix(sizeof(std::uint64_t))) {
    std::uint64_t word = 0;
    // The letters may start at any address, so the word is copied out instead of read through a
    // cast pointer.
    std::memcpy(&word, classId.data(), sizeof(word));
    hash = (hash ^ word) * MULTIPLIER;
  }
  // The last letters are gathered in a register: copied into memory one by one, they would be
  // read back as one word before the copies had landed.
  std::uint64_t last = 0;
  // At most seven letters are left, so the shift never passes 48. The letters "ab" give 0x6261.
  for (std::size_t i = 0; i < classId.size(); ++i) {
    last |= std::uint64_t{static_cast<unsigned char>(classId[i])} << (8 * i);
  }
  return static_cast<std::size_t>((hash ^ last) * MULTIPLIER);
}

TypeDefinitionRegistry& DefaultTypeManifest::DefineType(std::string_view typeName, const Type& type,
                                                        Definition classDefinition) {
  if (typeName.empty()) throw DataError(fmt::format("typeName for type {} is null", type.Name()));
  TypeDefinitionRegistry& registry = _definitions.emplace_back();
  registry.TypeName = typeName;
  registry.DataType = &type;
  registry.ClassDefinition =
      classDefinition.IsEmpty() ? Definition(type) : std::move(classDefinition);
  // The earlier entry's key is its registry's name, which this one's replaces.
  _definitionByTypeName.Erase(registry.TypeName);
  // The key views the registry's own copy of the name, as the caller's may not last. Changing
  // `TypeName` through the returned reference would break the lookup.
  _definitionByTypeName.TryEmplace(registry.TypeName, &registry);
  *_definitionByClass.TryEmplace(&type, &registry).first = &registry;
  return registry;
}

const TypeDefinitionRegistry* DefaultTypeManifest::GetRegistry(std::string_view classId) const {
  const TypeDefinitionRegistry* const* found = _definitionByTypeName.Find(classId);
  return found ? *found : nullptr;
}

const TypeDefinitionRegistry* DefaultTypeManifest::GetRegistry(const Type* type) const {
  const TypeDefinitionRegistry* const* found = _definitionByClass.Find(type);
  return found ? *found : nullptr;
}

IDataStorage* DefaultTypeManifest::GetStorage(const Type* type) const {
  const std::unique_ptr<IDataStorage>* found = _storage.Find(type);
  return found ? found->get() : nullptr;
}

void DefaultTypeManifest::RegisterStorage(const Type& type, std::unique_ptr<IDataStorage> storage) {
  if (!_storage.TryEmplace(&type, std::move(storage)).second) {
    throw DataError("This storage already mapped!");
  }
}

// The storage goes first: a second call for the same type throws there, before its definition is
// replaced. The lambdas outlive the call and refer to `type`, so it has to be a lasting constant
// such as `TypeOf` gives.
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
