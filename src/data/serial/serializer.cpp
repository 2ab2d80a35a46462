/*
 * Decides how each value is written and tells the format's context. Collections and scalars are
 * settled in `SerializeObject`; `Describe` chooses for objects and enumeration values, and its
 * result says whether the object's own `Write` runs next. Contexts come back to `SerializeObject`
 * for nested values, which raises the shared depth count.
 */
#include "data/serial/serializer.h"

namespace Game::Core::Serial::Basic {

void AbstractSerializer::SerializeObject(const Value& value, ISerialWriteContext& context) {
  // Objects that hold one another, with no link between them, would never end.
  if (++_depth > MAX_DEPTH) throw DataError("the objects are nested too deeply");
  if (value.GetKind() == Kind::List || value.GetKind() == Kind::Map) {
    context.SetCollection(value);
  } else if (value.IsNone() || value.IsSimple()) {
    context.SetDescription(value);
  } else if (Describe(value, context)) {
    value.Object()->Write(context);
  }
  --_depth;
}

void AbstractSerializer::WriteDocument(const Value& value, ISerialWriteContext& context) {
  if (auto* document = dynamic_cast<DefaultDocument*>(value.Object())) SetDocument(*document);
  // A write that threw skipped its decrements and left the count raised.
  _depth = 0;
  SerializeObject(value, context);
}

bool AbstractSerializer::Describe(const Value& value, ISerialWriteContext& context) {
  ISerialize* object = value.Object();
  if (object && object->ProxyText() != nullptr) {
    context.SetLinkId(*object->ProxyText());
    return false;
  }
  const Type* type = object ? object->GetType() : value.If<EnumValue>()->type;
  const TypeDefinitionRegistry* registry = _manifest->GetRegistry(type);
  // An unregistered object is still written by its fields, but an unregistered enumeration value
  // tells the context nothing.
  if (!registry) return object != nullptr;
  if (registry->Linkable && object != nullptr) {
    if (const std::optional<std::string> id = Document().GetObjectLink(*object);
        id && !id->empty()) {
      context.SetLinkId(*id);
      return false;
    }
  }
  if (registry->ClassDescription) {
    context.SetDescription(registry->ClassDescription(value));
    return false;
  }
  context.SetClassIdentifier(registry->TypeName);
  return object != nullptr;
}

}  // namespace Game::Core::Serial::Basic
