/*
 * Reads one keyed value in the form its type asks for, naming the key to the reader when a
 * conversion fails.
 */
#include "data/serial/serial_input.h"

#include "data/serial/type_util.h"

namespace Game::Core::Serial {

using Util::TypeUtil;

std::optional<Value> ISerialReadInput::ReadValue(std::string_view key, const Type* type) {
  // Null is no simple type, so `type` can be dereferenced below this line.
  if (!TypeUtil::IsSimpleType(type)) return ReadObject(key, Definition(type));
  std::optional<std::string> text = ReadText(key);
  if (!text) return std::nullopt;
  if (type->kind == Kind::String) return Value(std::move(*text));
  if (type->kind == Kind::Bool) return Value(TypeUtil::EqualsIgnoringCase(*text, "true"));
  try {
    return Value(std::move(*text)).ConvertTo(*type);
  } catch (const FormatError&) {
    Blame(key);
    throw;
  }
}

}  // namespace Game::Core::Serial
