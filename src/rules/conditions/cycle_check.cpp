#include "rules/conditions/cycle_check.h"

#include <fmt/core.h>

#include <unordered_set>
#include <vector>

#include "data/model/game_data_manifest.h"
#include "rules/conditions/condition.h"

namespace Game::Data {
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

/// Of other library objects a rule only reads values: it never evaluates their rules.
bool IsEvaluated(const DataObject& part) {
  return !part.GetType()->isLibrary || part.GetType()->IsA(TypeOf<Condition::Condition>());
}

/// Most rules are written in place, and nothing can lead back to those.
bool CanBeReachedAgain(const DataObject& rule) {
  return rule.GetType()->isLibrary || GameDataManifest::Manifest().Document().HasId(rule);
}

}  // namespace

void RefuseCycle(const DataObject& rule) {
  if (!CanBeReachedAgain(rule)) return;
  std::vector<const DataObject*> pending;
  std::unordered_set<const DataObject*> seen;
  AppendParts(rule, pending);
  while (!pending.empty()) {
    const DataObject* part = pending.back();
    pending.pop_back();
    if (part == &rule) throw DataError(fmt::format("The {} contains itself", rule.ClassId()));
    if (IsEvaluated(*part) && seen.insert(part).second) AppendParts(*part, pending);
  }
}

}  // namespace Game::Data
