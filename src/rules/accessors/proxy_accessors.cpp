/*
 * Turns the short text of an accessor into a chain of accessor objects. The first piece picks the
 * root: null, a library object or a literal. After a library object, each further piece adds a
 * step that refers to the step before it. The declared type is carried along from step to step, so
 * a name that cannot be read fails while the chain is being built, not at the first read.
 */
#include "rules/accessors/proxy_accessors.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <string_view>

#include "data/library/library_service.h"
#include "data/serial/type_util.h"
#include "rules/accessors/object_accessors.h"
#include "rules/accessors/value_accessors.h"

namespace Game::Data::Actions {
namespace {

using Core::Serial::Kind;
using Core::Util::TypeUtil;
using Step = std::unique_ptr<AbstractAccessor>;

// Text comes last because it accepts anything: tried first, it would keep "12" from becoming an
// integer.
Step MakeLiteral(const std::string& text) {
  if (const auto flag = TypeUtil::ParseBoolean(text)) {
    return std::make_unique<ValueBoolAccessor>(*flag);
  }
  if (const auto number = TypeUtil::ParseNumber<int>(text)) {
    return std::make_unique<ValueIntAccessor>(*number);
  }
  return std::make_unique<ValueStringAccessor>(text);
}

/// Of four accessor classes, the one whose family yields `type`; null if none does.
template <class Bool, class Int, class String, class Object>
Step MakeStep(const Type& type, AbstractObjectAccessor& parent, std::string_view name) {
  if (type.kind == Kind::Bool) return std::make_unique<Bool>(parent, std::string(name));
  if (type.kind == Kind::Int) return std::make_unique<Int>(parent, std::string(name));
  if (type.kind == Kind::String) return std::make_unique<String>(parent, std::string(name));
  // `IsA` rather than a comparison of kinds, because a step may yield any class of object that
  // counts as a `StaticObject`.
  if (type.IsA(TypeOf<StaticObject>())) return std::make_unique<Object>(parent, std::string(name));
  return nullptr;
}

/// Appends the step that reads `name` from an object of `sourceType`, and gives the type it yields.
const Type& RestoreChainElement(AccessorChain& steps, const Type& sourceType,
                                std::string_view name) {
  // The new step keeps this reference. It stays valid when `steps` grows, since the vector moves
  // the owning pointers and not the accessors.
  auto& parent = *Cast<AbstractObjectAccessor>(steps.back().get());
  const SerialObjectClassInfo& info = sourceType.classInfo();
  // Parameters are looked up first, so a parameter hides a property of the same name.
  const Type* type = info.GetParamOutType(name);
  Step step;
  if (type) {
    step = MakeStep<ObjectParamBoolAccessor, ObjectParamIntAccessor, ObjectParamStringAccessor,
                    ObjectParamObjectAccessor>(*type, parent, name);
  } else if (type = info.GetPropertyType(name); type) {
    step =
        MakeStep<ObjectBoolAccessor, ObjectIntAccessor, ObjectStringAccessor, ObjectObjectAccessor>(
            *type, parent, name);
  }
  if (!step) {
    throw DataError(
        fmt::format("{} has no \"{}\" that a chain can read", sourceType.classId, name));
  }
  steps.push_back(std::move(step));
  return *type;
}

}  // namespace

AccessorChain RestoreChain(const std::string& chain) {
  const std::size_t dot = chain.find('.');
  // Without a dot, `dot` is `npos` and the id is the whole text.
  const std::string id = chain.substr(0, dot);
  AccessorChain steps;
  if (TypeUtil::EqualsIgnoringCase(id, "null")) {
    steps.push_back(std::make_unique<NullObjectAccessor>());
  } else if (auto* root = Core::Service::Library::FindLibraryObject<StaticObject>(id)) {
    // One step for the root and one for each dot: "game.levels.current" needs three.
    steps.reserve(1 + std::ranges::count(chain, '.'));
    steps.push_back(std::make_unique<ValueObjectAccessor>(root));
    const Type* type = root->GetType();
    // The pieces between the dots, empty ones included.
    for (const auto name : std::views::split(std::string_view(chain), '.') | std::views::drop(1)) {
      type = &RestoreChainElement(steps, *type, std::string_view(name.begin(), name.end()));
    }
  } else if (dot == std::string::npos) {
    // Only text without a dot can be a literal. "1.5" is taken as the object "1" followed by a
    // name, and throws if the library has no such object.
    steps.push_back(MakeLiteral(id));
  } else {
    throw DataError(
        fmt::format("root object  with id {} in reference chain {} does not exist", id, chain));
  }
  return steps;
}

}  // namespace Game::Data::Actions
