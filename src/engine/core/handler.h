#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"

namespace Engine {

/// The half of a `Handler` that does not depend on its arguments: who it is and how long it lives.
struct HandlerIdentity {
  using MethodBytes = std::array<std::byte, sizeof(void (Tracked::*)())>;

  const void* owner = nullptr;
  std::optional<MethodBytes> method;
  std::optional<Lifetime> life;

  bool Expired() const { return life && life->expired(); }
  bool SameMethod(const HandlerIdentity& other) const {
    return method && owner == other.owner && method == other.method && Expired() == other.Expired();
  }
};

/// A callback with an identity, so that it can be removed from where it was added.
///
///     Handler<int> a{this, &Score::OnFound};    // equals any other made from the same two
///     Handler<int> b{this, [this](int) {...}};  // equals only its own copies
///     Handler<int> c = [](int) {...};           // likewise, and has no owner
///
/// If the owner is `Tracked`, the handler does nothing once the owner is gone. An empty handler
/// does nothing either.
template <class... Args>
class Handler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, Handler>) && std::invocable<Function&, Args...>
  Handler(Function function) : _target(MakeTarget({}, std::move(function))) {}

  template <std::invocable<Args...> Function>
    requires(!std::is_member_function_pointer_v<Function>)
  Handler(const Tracked* owner, Function function)
      : _target(MakeTarget({.owner = owner, .life = owner->Life()}, std::move(function))) {}

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, Args...>
  Handler(Owner* owner, Method method) {
    HandlerIdentity identity{.owner = owner,
                             .method = std::bit_cast<HandlerIdentity::MethodBytes>(method)};
    if constexpr (std::derived_from<Owner, Tracked>) {
      identity.owner = static_cast<const Tracked*>(owner);
      identity.life = owner->Life();
    }
    _target = MakeTarget(std::move(identity), [owner, method](Args... args) {
      (owner->*method)(std::forward<Args>(args)...);
    });
  }

  /// Whether calling it would do anything.
  explicit operator bool() const { return _target && _target->call && !_target->Expired(); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto target = _target;  // The call may overwrite or destroy this handler.
    target->call(std::forward<Args>(args)...);
  }

  bool OwnedBy(const Tracked* owner) const { return _target && _target->owner == owner; }

  /// A number that equal handlers share, to tell one listener of an event from the others; 0 for
  /// an empty handler. Handlers that differ may share one only by a rare collision.
  std::size_t Identity() const {
    if (!_target) return 0;
    if (!_target->method) return std::hash<const void*>{}(_target.get());
    const auto& bytes = *_target->method;
    const std::string_view method(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    constexpr std::size_t MIX = 0x9E3779B97F4A7C15U;
    return std::hash<const void*>{}(_target->owner) * MIX ^ std::hash<std::string_view>{}(method);
  }

  bool operator==(const Handler& other) const {
    return _target == other._target ||
           (_target && other._target && _target->SameMethod(*other._target));
  }

 private:
  struct Target : HandlerIdentity {
    Target(HandlerIdentity identity, std::function<void(Args...)> function)
        : HandlerIdentity(std::move(identity)), call(std::move(function)) {}

    std::function<void(Args...)> call;
  };

  static std::shared_ptr<const Target> MakeTarget(HandlerIdentity identity,
                                                  std::function<void(Args...)> function) {
    return std::make_shared<Target>(std::move(identity), std::move(function));
  }

  std::shared_ptr<const Target> _target;
};

}  // namespace Engine
