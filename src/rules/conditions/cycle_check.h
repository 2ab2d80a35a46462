#pragma once

#include <cstddef>
#include <unordered_map>

#include "data/model/data_object.h"

namespace Game::Data {

/// Finds the rules that contain themselves through links, as running one would never end: the
/// conditions, the operations and the entries of choices. It looks into each object once, however
/// many rules reach it, so checking every rule of a document takes time in proportion to its size.
/// What it learns holds while the rules it has looked into keep their links.
class CycleCheck {
 public:
  /// Throws `DataError` if `rule` contains itself.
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
  };

  void Explore(const DataObject& rule);

  std::unordered_map<const DataObject*, Object> _objects;
};

/// `CycleCheck::Refuse` with what the checks of the same post-read pass have learnt. Call it once
/// the whole document has been read.
void RefuseCycle(const DataObject& rule);

}  // namespace Game::Data
