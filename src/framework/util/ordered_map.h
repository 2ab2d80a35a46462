#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game::Core::Util {

/// A hash map that is walked in the order its keys were first set, for the maps whose order shows:
/// in saves, notifications and uploads. Setting a new key invalidates iterators and references.
template <class Key, class Mapped>
class OrderedMap {
 public:
  /// The value under `key`, or null.
  const Mapped* Find(const Key& key) const {
    const auto found = _positions.find(key);
    return found == _positions.end() ? nullptr : &_entries[found->second].second;
  }

  const Mapped& At(const Key& key) const {
    const Mapped* value = Find(key);
    if (!value) throw std::out_of_range("The given key is not present in the map.");
    return *value;
  }

  bool Contains(const Key& key) const { return _positions.contains(key); }

  /// A key that is already there keeps its place.
  void Set(const Key& key, Mapped value) {
    const auto [position, isNew] = _positions.try_emplace(key, _entries.size());
    if (isNew) {
      _entries.emplace_back(key, std::move(value));
    } else {
      _entries[position->second].second = std::move(value);
    }
  }

  void Clear() {
    _entries.clear();
    _positions.clear();
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<std::pair<Key, Mapped>> _entries;
  std::unordered_map<Key, std::size_t> _positions;
};

}  // namespace Game::Core::Util
