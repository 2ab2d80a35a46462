#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "data/model/static_object.h"
#include "engine/core/handler.h"
#include "engine/random/random.h"

namespace Game::Data::Walks {

/// A subscription or an unsubscription of one callback for one user, passed from a rule down
/// through everything it holds. Rules may share parts, so that many paths can lead to one part:
/// each part is passed the callback once, which costs one step a part and tells the subscriber of
/// each change once, as when every part is held once.
///
/// A rule that passes a callback on makes one. If it is itself being passed the same callback for
/// the same user, it joins that walk; otherwise it starts its own, which ends with it.
class Subscription {
 public:
  enum class Direction { SUBSCRIBE, UNSUBSCRIBE };

  Subscription(BaseUser& user, const Engine::Handler<>& callback, Direction direction);
  ~Subscription();
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  /// Subscribes or unsubscribes `part`, unless this walk has done so already.
  template <class Part>
  void PassOn(Part& part) const {
    if (!_walk->passed.insert(&part).second) return;
    if (_walk->direction == Direction::SUBSCRIBE) {
      part.Subscribe(_walk->user, _walk->callback);
    } else {
      part.Unsubscribe(_walk->user, _walk->callback);
    }
  }

 private:
  struct Walk {
    BaseUser& user;
    const Engine::Handler<>& callback;
    Direction direction;
    std::unordered_set<const void*> passed;
    Walk* outer;
  };

  std::optional<Walk> _own;
  Walk* _walk;
};

/// Subscribes `callback` to each of `parts` in turn, as one walk.
template <class... Parts>
void Subscribe(BaseUser& user, const Engine::Handler<>& callback, Parts&... parts) {
  const Subscription walk(user, callback, Subscription::Direction::SUBSCRIBE);
  (walk.PassOn(parts), ...);
}

/// Undoes `Subscribe` with the same arguments.
template <class... Parts>
void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback, Parts&... parts) {
  const Subscription walk(user, callback, Subscription::Direction::UNSUBSCRIBE);
  (walk.PassOn(parts), ...);
}

/// One evaluation of a rule for one user: it evaluates each condition and accessor that it reaches
/// once, however many of the rules below hold it, as nothing of the user changes meanwhile. A part
/// that drew from the shared random generator is evaluated again wherever it is held, as each of
/// its draws is a new one; what the other parts give is the same on every path.
///
/// Made, like `Subscription`, by each rule that evaluates parts; it joins the evaluation for the
/// same user that is under way.
class Evaluation {
 public:
  explicit Evaluation(const BaseUser& user);
  ~Evaluation();
  Evaluation(const Evaluation&) = delete;
  Evaluation& operator=(const Evaluation&) = delete;

  template <class Part>
  bool Validate(const Part& part) const {
    return Remember(&part, [&] { return part.Validate(_walk->user); });
  }

  template <class Part>
  auto GetValue(const Part& part) const {
    return Remember(&part, [&] { return part.GetValue(_walk->user); });
  }

 private:
  using Result = std::variant<bool, int, std::optional<std::string>, StaticObject*>;

  struct Walk {
    const BaseUser& user;
    std::unordered_map<const void*, Result> results;
    Walk* outer;
  };

  template <class Evaluate>
  auto Remember(const void* part, const Evaluate& evaluate) const {
    using Value = std::invoke_result_t<Evaluate>;
    if (const auto known = _walk->results.find(part); known != _walk->results.end()) {
      return std::get<Value>(known->second);
    }
    const auto drawn = Engine::SharedRandom().Draws();
    Value value = evaluate();
    if (Engine::SharedRandom().Draws() == drawn) _walk->results.emplace(part, value);
    return value;
  }

  std::optional<Walk> _own;
  Walk* _walk;
};

/// A condition handing its leaves to a form, each once.
class FormFilling {
 public:
  explicit FormFilling(const void* form);
  ~FormFilling();
  FormFilling(const FormFilling&) = delete;
  FormFilling& operator=(const FormFilling&) = delete;

  /// Whether `part` has not been handed the form yet in this walk; from now on it has.
  bool IsNew(const void* part) const { return _walk->filled.insert(part).second; }

 private:
  struct Walk {
    const void* form;
    std::unordered_set<const void*> filled;
    Walk* outer;
  };

  std::optional<Walk> _own;
  Walk* _walk;
};

}  // namespace Game::Data::Walks
