#include "rules/conditions/condition.h"

#include <fmt/core.h>

#include <unordered_set>
#include <vector>

namespace Game::Data::Condition {
namespace {

/// Appends the objects that `object` holds under its keys, alone or in lists.
void AppendParts(const DataObject& object, std::vector<const DataObject*>& parts) {
  for (const auto& key : object.ClassInfo().Keys()) {
    const Value value = key.codec->get(object, key.member);
    const auto* items = value.If<Value::List>();
    for (const Value& item : items ? *items : Value::List{value}) {
      if (const auto* part = dynamic_cast<const DataObject*>(item.Object())) parts.push_back(part);
    }
  }
}

/// Of other library objects a condition only reads values: it never evaluates their rules.
bool IsEvaluated(const DataObject& part) {
  return !part.GetType()->isLibrary || part.GetType()->IsA(TypeOf<Condition>());
}

}  // namespace

bool Condition::Validate(const BaseUser& /*user*/) const {
  throw Core::Serial::NotImplementedError(fmt::format("{} cannot be evaluated", ClassId()));
}

void Condition::Subscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) {
  throw Core::Serial::NotImplementedError(fmt::format("{} cannot be subscribed to", ClassId()));
}

void Condition::Unsubscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) {
  throw Core::Serial::NotImplementedError(fmt::format("{} cannot be subscribed to", ClassId()));
}

std::string Condition::Description() const {
  return fmt::format("{} default description", ClassId());
}

StaticObject* Condition::Context() const {
  return _context || !_parent ? _context : _parent->Context();
}

void Condition::ReadPost() {
  std::vector<const DataObject*> pending;
  std::unordered_set<const DataObject*> seen;
  AppendParts(*this, pending);
  while (!pending.empty()) {
    const DataObject* part = pending.back();
    pending.pop_back();
    if (part == this) throw DataError(fmt::format("The {} contains itself", ClassId()));
    if (IsEvaluated(*part) && seen.insert(part).second) AppendParts(*part, pending);
  }
}

Condition* Condition::Find(const Type& type) { return type.isInstance(*this) ? this : nullptr; }

}  // namespace Game::Data::Condition
