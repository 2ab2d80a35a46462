#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Game::Core::Util {

/// A hash map that keeps its entries in one array, in the order they were added, and finds them
/// through a table of small places that each name an entry. A lookup looks at the places after its
/// own, where a map of linked nodes follows a chain of them; the table is a quarter of the size it
/// would be with the entries in it, so that more of it stays in the cache as a document's tables of
/// ids grow. Adding or removing an entry moves others, so pointers into the map last only until
/// then.
template <class Key, class Mapped, class Hash = std::hash<Key>>
class FlatMap {
 public:
  /// The value under `key`, or null.
  Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
  const Mapped* Find(const Key& key) const {
    const std::size_t place = PlaceOf(key, HashOf(key));
    return place == NOWHERE ? nullptr : &_entries[_places[place].entry - 1].value;
  }

  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  /// The value under `key`, which is set to `value` if the key is new, and whether it is.
  std::pair<Mapped*, bool> TryEmplace(const Key& key, Mapped value) {
    if ((_entries.size() + 1) * 2 > _places.size()) Grow();
    const std::size_t hash = HashOf(key);
    std::size_t place = hash & Mask();
    for (; _places[place].entry != NO_ENTRY; place = (place + 1) & Mask()) {
      const Place& at = _places[place];
      if (at.hash == static_cast<std::uint32_t>(hash)) {
        Entry& entry = _entries[at.entry - 1];
        if (entry.key == key) return {&entry.value, false};
      }
    }
    _entries.push_back({key, std::move(value)});
    _places[place] = {static_cast<std::uint32_t>(hash),
                      static_cast<std::uint32_t>(_entries.size())};
    return {&_entries.back().value, true};
  }

  /// Gives whether there was such a key.
  bool Erase(const Key& key) {
    std::size_t place = PlaceOf(key, HashOf(key));
    if (place == NOWHERE) return false;
    const std::uint32_t erased = _places[place].entry;
    // Moves back each later place of the run that the gap would cut off from its own place.
    for (std::size_t next = (place + 1) & Mask(); _places[next].entry != NO_ENTRY;
         next = (next + 1) & Mask()) {
      const std::size_t home = _places[next].hash & Mask();
      if (((next - home) & Mask()) >= ((next - place) & Mask())) {
        _places[place] = _places[next];
        place = next;
      }
    }
    _places[place] = {};
    // The last entry fills the gap in the array, and its place is told so.
    const auto last = static_cast<std::uint32_t>(_entries.size());
    if (erased != last) {
      std::size_t moved = HashOf(_entries.back().key) & Mask();
      while (_places[moved].entry != last) moved = (moved + 1) & Mask();
      _places[moved].entry = erased;
      _entries[erased - 1] = std::move(_entries.back());
    }
    _entries.pop_back();
    return true;
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

 private:
  static constexpr std::uint32_t NO_ENTRY = 0;
  static constexpr std::size_t NOWHERE = -1;
  static constexpr std::size_t FIRST_CAPACITY = 16;

  struct Entry {
    Key key;
    Mapped value;
  };

  /// Names one entry, by its position counted from 1, beside the low half of its key's hash: that
  /// tells where the entry belongs in the table, and rules out most other keys without a look at
  /// the entry.
  struct Place {
    std::uint32_t hash = 0;
    std::uint32_t entry = NO_ENTRY;
  };

  /// Spreads the hash over all its bits, as the places come from the low ones and a pointer's
  /// low bits are all alike.
  static std::size_t HashOf(const Key& key) {
    constexpr std::uint64_t GOLDEN = 0x9E3779B97F4A7C15;
    const std::uint64_t mixed = static_cast<std::uint64_t>(Hash{}(key)) * GOLDEN;
    return static_cast<std::size_t>(mixed ^ (mixed >> 32));
  }

  std::size_t PlaceOf(const Key& key, std::size_t hash) const {
    if (_places.empty()) return NOWHERE;
    for (std::size_t place = hash & Mask();; place = (place + 1) & Mask()) {
      const Place& at = _places[place];
      if (at.entry == NO_ENTRY) return NOWHERE;
      if (at.hash == static_cast<std::uint32_t>(hash) && _entries[at.entry - 1].key == key) {
        return place;
      }
    }
  }

  std::size_t Mask() const { return _places.size() - 1; }

  /// Moves the places to a table twice the size, which the low half of their hashes is enough for.
  void Grow() {
    const std::vector<Place> old = std::exchange(
        _places, std::vector<Place>(_places.empty() ? FIRST_CAPACITY : _places.size() * 2));
    for (const Place& at : old) {
      if (at.entry == NO_ENTRY) continue;
      std::size_t place = at.hash & Mask();
      while (_places[place].entry != NO_ENTRY) place = (place + 1) & Mask();
      _places[place] = at;
    }
  }

  std::vector<Entry> _entries;
  std::vector<Place> _places;
};

}  // namespace Game::Core::Util
