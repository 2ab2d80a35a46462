#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "data/model/data_object.h"

namespace Game::Data {

/// Finds the rules that contain themselves through links, as running one would never end: the
/// conditions, the operations and the entries of choices. It also finds those that reach their
/// parts along too many paths. A part that links share is evaluated once in a walk, unless it may
/// draw at random, but an operation is applied, and a drawing part evaluated, along every path
/// that leads to it, and those paths can double with each level of sharing.
///
/// It looks into each object once, however many rules reach it, so checking every rule of a
/// document takes time in proportion to its size. What it learns holds while the rules it has
/// looked into keep their links.
class CycleCheck {
 public:
  /// More paths than any rule that is written by hand needs, and few enough to walk in a frame.
  static constexpr std::uint64_t MAX_PATHS = 10'000;
  /// Walks recurse as deep as rules hold one another, and a chain of links can be as long as the
  /// document. Far deeper than any rule written by hand, and a few times shallower than what
  /// exhausts the main thread's stack in the sanitised build, the deepest of the builds.
  static constexpr std::size_t MAX_DEPTH = 5'000;

  /// Throws `DataError` if `rule` contains itself, or if applying or evaluating it would walk more
  /// than `MAX_PATHS` paths or go more than `MAX_DEPTH` objects deep.
  void Refuse(const DataObject& rule);

  /// How many objects it has looked into.
  std::size_t Visited() const { return _objects.size(); }

 private:
  /// What the search knows of an object.
  struct Object {
    /// In the order of discovery.
    std::size_t index = 0;
    /// The least index of the open objects that it leads to.
    std::size_t lowest = 0;
    /// Met, and not yet known to belong to a group.
    bool isOpen = true;
    bool containsItself = false;
    /// It, or a part of it, contains itself.
    bool isEndless = false;
    /// It, or a part it evaluates, may draw from the shared random generator.
    bool draws = false;
    /// The paths from it to the parts that are walked again on each path, itself included;
    /// `MAX_PATHS + 1` stands for any more.
    std::uint64_t paths = 1;
    /// The most objects on a path from it down through its parts, itself included; `MAX_DEPTH + 1`
    /// stands for any more.
    std::size_t depth = 1;
  };

  /// Works out `isEndless`, `draws`, `paths` and `depth` of an object, from those of its parts.
  void Sum(const DataObject& rule, Object& object, std::span<const DataObject* const> parts);

  void Explore(const DataObject& rule);

  std::unordered_map<const DataObject*, Object> _objects;
};

/// `CycleCheck::Refuse` with what the checks of the same post-read pass have learnt. Call it once
/// the whole document has been read.
void RefuseCycle(const DataObject& rule);

}  // namespace Game::Data
