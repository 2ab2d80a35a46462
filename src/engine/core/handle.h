#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine {

/// Expires when the `Tracked` object that gave it out is gone.
using Lifetime = std::weak_ptr<const void>;

/// The base of whatever others may outlive: it lets a `Handle` or a `Handler` tell when the object
/// is gone. A copy is a new object with a lifetime of its own.
class Tracked {
 public:
  Lifetime Life() const {
    if (!_token) _token = std::make_shared<char>();
    return _token;
  }

 protected:
  Tracked() = default;
  Tracked(const Tracked& /*other*/) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied.
  Tracked& operator=(const Tracked& /*other*/) { return *this; }
  ~Tracked() = default;

 private:
  mutable std::shared_ptr<const void> _token;
};

[[noreturn]] void ThrowEmptyHandle();

/// A pointer to a `Tracked` object that reads as null once the object is gone. Dereferencing it
/// then throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _object(object), _life(object ? object->Life() : Lifetime()) {}
  template <std::derived_from<T> Derived>
  Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return _life.expired() ? nullptr : _object; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (!*this) ThrowEmptyHandle();
    return *_object;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Handle& left, const Handle& right) {
    return left.Get() == right.Get();
  }

 private:
  T* _object = nullptr;
  Lifetime _life;
};

}  // namespace Engine
