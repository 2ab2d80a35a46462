#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::Core {

/// The base of an enumeration whose members are objects, and so can carry data and behaviour. `T`
/// declares them as static constants and lists their addresses in a static `Values()`.
template <class T>
class AbstractEnum {
 public:
  AbstractEnum(const AbstractEnum&) = delete;
  AbstractEnum& operator=(const AbstractEnum&) = delete;

  // A key that no member has is a `std::out_of_range`.
  static const T& GetById(std::string_view id) { return Find(&AbstractEnum::_id, id); }
  static const T& GetByName(std::string_view name) { return Find(&AbstractEnum::_name, name); }

  std::string_view Id() const { return _id; }
  std::string_view Name() const { return _name; }

 protected:
  constexpr AbstractEnum(std::string_view id, std::string_view name) : _id(id), _name(name) {}
  ~AbstractEnum() = default;

 private:
  static const T& Find(std::string_view AbstractEnum::* field, std::string_view key) {
    for (const T* value : T::Values()) {
      if (value->*field == key) return *value;
    }
    throw std::out_of_range("The enumeration has no member \"" + std::string(key) + "\".");
  }

  std::string_view _id;
  std::string_view _name;
};

}  // namespace Game::Core
