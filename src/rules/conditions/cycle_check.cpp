#include "rules/conditions/cycle_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "data/model/game_data_manifest.h"
#include "data/serial/deserializer.h"
#include "rules/accessors/choice_accessors.h"
#include "rules/conditions/compare_conditions.h"
#include "rules/conditions/condition.h"
#include "rules/operations/user_operation.h"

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

/// The kinds that draw from the shared generator whenever they are evaluated.
bool DrawsItself(const DataObject& rule) {
  if (dynamic_cast<const Condition::ConditionRandom*>(&rule)) return true;
  if (const auto* number = dynamic_cast<const Actions::RandomValueIntAccessor*>(&rule)) {
    return !number->Seed();
  }
  const auto* object = dynamic_cast<const Actions::RandomObjectAccessor*>(&rule);
  return object && !object->Seed();
}

/// Whether a walk through `part` goes all the way down again each time it reaches it, rather than
/// remembering what it learnt the first time.
bool IsWalkedAgain(const DataObject& part, bool draws) {
  return IsEvaluated(part) && (draws || part.GetType()->IsA(TypeOf<Actions::UserOperation>()));
}

/// Most rules are written in place, and nothing but their holder leads to those.
bool CanBeReachedAgain(const DataObject& rule) {
  return rule.GetType()->isLibrary || GameDataManifest::Manifest().Document().HasId(rule);
}

std::string Name(const DataObject& rule) {
  const auto* object = dynamic_cast<const StaticObject*>(&rule);
  return object && !object->Id().empty() ? fmt::format("{} {}", rule.ClassId(), object->Id())
                                         : std::string(rule.ClassId());
}

}  // namespace

void CycleCheck::Refuse(const DataObject& rule) {
  if (!_objects.contains(&rule)) Explore(rule);
  const Object& object = _objects.at(&rule);
  if (object.containsItself) {
    // A rule written in place is on the cycle through the linked one that holds it, which says so.
    if (!CanBeReachedAgain(rule)) return;
    throw DataError(fmt::format("The {} contains itself", rule.ClassId()));
  }
  if (object.isEndless) {
    throw DataError(fmt::format("The {} holds a rule that contains itself", Name(rule)));
  }
  if (object.paths > MAX_PATHS) {
    throw DataError(
        fmt::format("The {} reaches its parts along more than {} paths", Name(rule), MAX_PATHS));
  }
  if (object.depth > MAX_DEPTH) {
    throw DataError(fmt::format("The {} holds its parts more than {} deep", Name(rule), MAX_DEPTH));
  }
}

void CycleCheck::Sum(const DataObject& rule, Object& object,
                     std::span<const DataObject* const> parts) {
  object.draws = DrawsItself(rule);
  for (const DataObject* part : parts) {
    const Object& known = _objects.at(part);
    // A part that is still open belongs to the same group as this object, which contains itself.
    object.isEndless = object.isEndless || known.isOpen || known.isEndless;
    object.draws = object.draws || known.draws;
  }
  if (object.isEndless) return;
  for (const DataObject* part : parts) {
    const Object& known = _objects.at(part);
    if (IsWalkedAgain(*part, known.draws))
      object.paths = std::min(object.paths + known.paths, MAX_PATHS + 1);
    object.depth = std::max(object.depth, std::min(known.depth + 1, MAX_DEPTH + 1));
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

    const DataObject* left = step.object;
    Sum(*left, object, std::span(parts).subspan(step.begin));
    parts.resize(step.begin);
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
        known.isEndless = known.isEndless || known.containsItself;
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
