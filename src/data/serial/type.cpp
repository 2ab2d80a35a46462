/*
 * Walks a type's bases and turns its C++ name into the names used in messages.
 */
#include "data/serial/type.h"

#include "engine/core/log.h"

namespace Game::Core::Serial {

bool Type::IsA(const Type& ancestor) const {
  const Type* type = this;
  while (type && type != &ancestor) type = type->base;
  return type != nullptr;
}

std::string Type::Name() const {
  const std::string name = FullName();
  // Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind('.') + 1);
}

std::string Type::FullName() const {
  if (kind == Kind::String) return "string";
  std::string name = Engine::TypeName(*info);
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
    name.replace(at, 2, ".");
  }
  return name;
}

}  // namespace Game::Core::Serial
