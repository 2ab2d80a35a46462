#include "rules/conditions/cycle_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "data/model/game_data_manifest.h"
#include "data/serial/deserializer.h"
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

/// Of other library objects a rule only reads values: it never evaluates their rules. Every rule is
/// evaluated itself, being a condition or no library object.
bool IsEvaluated(const DataObject& part) {
  return !part.GetType()->isLibrary || part.GetType()->IsA(TypeOf<Condition::Condition>());
}

/// Most rules are written in place, and nothing can lead back to those.
bool CanBeReachedAgain(const DataObject& rule) {
  return rule.GetType()->isLibrary || GameDataManifest::Manifest().Document().HasId(rule);
}

}  // namespace

void CycleCheck::Refuse(const DataObject& rule) {
  if (!CanBeReachedAgain(rule)) return;
  if (!_objects.contains(&rule)) Explore(rule);
  if (_objects.at(&rule).containsItself) {
    throw DataError(fmt::format("The {} contains itself", rule.ClassId()));
  }
}

// A depth-first search that finds the groups of objects that all lead to one another, each group as
// its first object is left: those of a group of more than one, or that hold themselves, contain
// themselves.
void CycleCheck::Explore(const DataObject& rule) {
  /// An object whose parts are being looked into, which are those of `parts` from `next` on.
  struct Step {
    const DataObject* object;
    std::size_t begin;
    std::size_t next;
  };
  std::vector<const DataObject*> parts;
  std::vector<Step> path;
  /// The objects met whose group is not known yet, in the order they were met.
  std::vector<const DataObject*> open;

  const auto enter = [&](const DataObject& object) {
    const std::size_t index = _objects.size();
    _objects.emplace(&object, Object{.index = index, .lowest = index});
    open.push_back(&object);
    const std::size_t begin = parts.size();
    if (IsEvaluated(object)) AppendParts(object, parts);
    path.push_back({.object = &object, .begin = begin, .next = begin});
  };

  enter(rule);
  while (!path.empty()) {
    Step& step = path.back();
    Object& object = _objects.at(step.object);
    // The parts of the steps after this one have been taken off the end.
    if (step.next < parts.size()) {
      const DataObject* part = parts[step.next++];
      if (part == step.object) object.containsItself = true;
      if (const auto known = _objects.find(part); known == _objects.end()) {
        enter(*part);
      } else if (known->second.isOpen) {
        object.lowest = std::min(object.lowest, known->second.index);
      }
      continue;
    }

    parts.resize(step.begin);
    const DataObject* left = step.object;
    path.pop_back();
    if (!path.empty()) {
      Object& holder = _objects.at(path.back().object);
      holder.lowest = std::min(holder.lowest, object.lowest);
    }
    if (object.lowest == object.index) {
      auto first = open.end();
      do --first;
      while (*first != left);
      const bool isCycle = open.end() - first > 1;
      for (auto member = first; member != open.end(); ++member) {
        Object& known = _objects.at(*member);
        known.isOpen = false;
        known.containsItself = known.containsItself || isCycle;
      }
      open.erase(first, open.end());
    }
  }
}

void RefuseCycle(const DataObject& rule) {
  if (auto* pass = Core::Serial::Basic::PostReadPass::Current()) {
    pass->Shared<CycleCheck>().Refuse(rule);
  } else {
    CycleCheck().Refuse(rule);
  }
}

}  // namespace Game::Data
