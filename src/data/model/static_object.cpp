/*
 * Binds a library object's handles to their ids and resolves names, or dotted chains of names,
 * against it. Binding and the lookup of parameters both work from the tables the class declares.
 * The chain overloads all end in `GetChainElement`, which takes one step per name and reads
 * parameters from the given user's store.
 */
#include "data/model/static_object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/library/library_service.h"

namespace Game::Data::Common {
namespace {

void RequirePieces(std::span<const std::string> chain) {
  if (chain.empty()) throw std::invalid_argument("The chain is empty.");
}

}  // namespace

// The object's own id must be set first, as `HandleId` copies it into each handle and a later
// change would not reach them. An object "a" with a parameter "b" gets the handle id "a.b".
void StaticObject::BindHandles() {
  const SerialObjectClassInfo& info = ClassInfo();
  for (const auto& declared : info.Params()) {
    auto& param = static_cast<Param&>(declared.locate(*this, declared.member));
    param._id = HandleId(declared.name);
    param._outType = declared.outType;
  }
  for (const auto& declared : info.LocaleStrings()) {
    auto& text = static_cast<LocaleString&>(declared.locate(*this, declared.member));
    text.SetKey(HandleId(declared.name));
  }
}

LocaleString StaticObject::GetLocaleString(std::string_view propertyName) const {
  return LocaleString(HandleId(propertyName));
}

// A property hides a parameter of the same name. A name that is neither throws `DataError` from
// the first `GetParam`, while a parameter of another kind, such as `ParamFloat`, matches no cast
// and reaches the last throw.
Value StaticObject::GetPropertyOrParamValue(std::string_view name, const BaseUser& user) {
  if (HasProperty(name)) return GetPropertyValue(name);
  if (const auto* param = GetParam<ParamBool>(name)) return param->GetValue(user);
  if (const auto* param = GetParam<ParamInt>(name)) return param->GetValue(user);
  if (const auto* param = GetParam<ParamString>(name)) return param->GetValue(user);
  if (const auto* param = GetParam<ParamObject>(name)) return param->GetValue(user);
  throw std::invalid_argument(fmt::format("{} cannot be read by name.", HandleId(name)));
}

StaticObject* StaticObject::GetObjectFromChain(std::string_view chain, const BaseUser& user) {
  return GetObjectFromChain(SplitChain(chain), user);
}

StaticObject* StaticObject::GetObjectFromChain(std::span<const std::string> chain,
                                               const BaseUser& user) {
  RequirePieces(chain);
  // If this gives null, a chain of one piece returns null and a longer one throws at its second
  // piece.
  auto* source = Core::Service::Library::FindLibraryObject<StaticObject>(chain.front());
  return GetChainElement(source, chain.subspan(1), user);
}

StaticObject* StaticObject::GetObjectFromChain(StaticObject* source, std::string_view chain,
                                               const BaseUser& user) {
  return GetObjectFromChain(source, SplitChain(chain), user);
}

StaticObject* StaticObject::GetObjectFromChain(StaticObject* source,
                                               std::span<const std::string> chain,
                                               const BaseUser& user) {
  RequirePieces(chain);
  return GetChainElement(source, chain, user);
}

std::vector<std::string> StaticObject::SplitChain(std::string_view chain) {
  // Starting with one piece means the result is never empty: "" gives one empty piece, and "a..b"
  // gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : chain) {
    if (c == '.') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

StaticObject* StaticObject::GetChainElement(StaticObject* source,
                                            std::span<const std::string> chain,
                                            const BaseUser& user) {
  for (const std::string& name : chain) {
    // Checked before each step and not after the last, so a null in mid-chain throws but a final
    // null is returned.
    if (!source) throw DataError(fmt::format("The object before \"{}\" is missing", name));
    source = source->GetPropertyOrParamValue<StaticObject*>(name, user);
  }
  return source;
}

const Param& StaticObject::ParamNamed(std::string_view fieldName) {
  const auto* declared = ClassInfo().FindParam(fieldName);
  if (!declared) {
    throw DataError(fmt::format("Object with id: {} not containing field: {}", Id(), fieldName));
  }
  return static_cast<const Param&>(declared->locate(*this, declared->member));
}

std::string StaticObject::HandleId(std::string_view name) const {
  std::string id;
  id.reserve(Id().size() + 1 + name.size());
  id.append(Id()).append(".").append(name);
  return id;
}

}  // namespace Game::Data::Common
