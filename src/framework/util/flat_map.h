#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Game::Core::Util {

/// A hash map that keeps its entries in one array and finds a key by looking at the places after
/// its own. A lookup touches one or two places in memory, where a map of linked nodes follows a
/// chain of them: that matters for the tables of ids that grow with a document. Adding or removing
/// an entry moves others, so pointers into the map last only until then.
template <class Key, class Mapped, class Hash = std::hash<Key>>
class FlatMap {
 public:
  /// The value under `key`, or null.
  Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
  const Mapped* Find(const Key& key) const {
    if (_slots.empty()) return nullptr;
    const std::size_t hash = HashOf(key);
    for (std::size_t place = hash & Mask();; place = (place + 1) & Mask()) {
      const Slot& slot = _slots[place];
      if (slot.hash == EMPTY) return nullptr;
      if (slot.hash == hash && slot.key == key) return &slot.value;
    }
  }

  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  /// The value under `key`, which is set to `value` if the key is new, and whether it is.
  std::pair<Mapped*, bool> TryEmplace(const Key& key, Mapped value) {
    if ((_size + 1) * 2 > _slots.size()) Grow();
    const std::size_t hash = HashOf(key);
    std::size_t place = hash & Mask();
    for (; _slots[place].hash != EMPTY; place = (place + 1) & Mask()) {
      Slot& slot = _slots[place];
      if (slot.hash == hash && slot.key == key) return {&slot.value, false};
    }
    _slots[place] = {hash, key, std::move(value)};
    ++_size;
    return {&_slots[place].value, true};
  }

  /// Gives whether there was such a key.
  bool Erase(const Key& key) {
    if (_slots.empty()) return false;
    const std::size_t hash = HashOf(key);
    std::size_t place = hash & Mask();
    for (;; place = (place + 1) & Mask()) {
      const Slot& slot = _slots[place];
      if (slot.hash == EMPTY) return false;
      if (slot.hash == hash && slot.key == key) break;
    }
    // Moves back each later entry of the run that the gap would cut off from its own place.
    for (std::size_t next = (place + 1) & Mask(); _slots[next].hash != EMPTY;
         next = (next + 1) & Mask()) {
      const std::size_t home = _slots[next].hash & Mask();
      if (((next - home) & Mask()) >= ((next - place) & Mask())) {
        _slots[place] = std::move(_slots[next]);
        place = next;
      }
    }
    _slots[place] = {};
    --_size;
    return true;
  }

  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }

 private:
  /// The hash of no entry. A key's hash is never this.
  static constexpr std::size_t EMPTY = 0;
  static constexpr std::size_t FIRST_CAPACITY = 16;

  struct Slot {
    std::size_t hash = EMPTY;
    Key key{};
    Mapped value{};
  };

  /// Spreads the hash over all its bits, as the places come from the low ones and a pointer's
  /// low bits are all alike.
  static std::size_t HashOf(const Key& key) {
    constexpr std::uint64_t GOLDEN = 0x9E3779B97F4A7C15;
    const std::uint64_t mixed = static_cast<std::uint64_t>(Hash{}(key)) * GOLDEN;
    const auto hash = static_cast<std::size_t>(mixed ^ (mixed >> 32));
    return hash == EMPTY ? 1 : hash;
  }

  std::size_t Mask() const { return _slots.size() - 1; }

  void Grow() {
    std::vector<Slot> old = std::exchange(
        _slots, std::vector<Slot>(_slots.empty() ? FIRST_CAPACITY : _slots.size() * 2));
    for (Slot& slot : old) {
      if (slot.hash == EMPTY) continue;
      std::size_t place = slot.hash & Mask();
      while (_slots[place].hash != EMPTY) place = (place + 1) & Mask();
      _slots[place] = std::move(slot);
    }
  }

  std::vector<Slot> _slots;
  std::size_t _size = 0;
};

}  // namespace Game::Core::Util
