/*
 * Keeps a stack of walks for each kind and thread, linked through `outer`. A constructor joins the
 * innermost walk or starts one inside its own object, and the destructor of an object that started
 * one restores the outer walk. Objects must therefore end in reverse order of their construction,
 * on the same thread.
 */
#include "rules/conditions/walks.h"

namespace Game::Data::Walks {
namespace {

/// The innermost walk of its kind under way on this thread; the others are reached through `outer`.
template <class Kind>
void*& Current() {
  // Each `Kind` has its own variable, so the cast in `JoinOrStart` only meets that kind's `Walk`.
  thread_local void* current = nullptr;
  return current;
}

/// Joins `current` if `joins` says so, or else starts `own` inside it.
template <class Walk>
Walk* JoinOrStart(void*& current, std::optional<Walk>& own, const auto& joins, const auto& start) {
  // Only the innermost walk is tried: one further out that would match is not joined.
  if (auto* walk = static_cast<Walk*>(current); walk && joins(*walk)) return walk;
  start(own, static_cast<Walk*>(current));
  // Points into the object being constructed, which therefore must stay where it is.
  current = &*own;
  return &*own;
}

}  // namespace

// `_own` is declared before `_walk`, so it already exists, empty, when this initializer fills it.
Subscription::Subscription(BaseUser& user, const Engine::Handler<>& callback, Direction direction)
    : _walk(JoinOrStart(
          Current<Subscription>(), _own,
          [&](const Walk& walk) {
            return &walk.user == &user && walk.direction == direction && walk.callback == callback;
          },
          [&](std::optional<Walk>& own, Walk* outer) {
            own.emplace(
                Walk{.user = user, .callback = callback, .direction = direction, .outer = outer});
          })) {}

Subscription::~Subscription() {
  // An object that joined has an empty `_own` and must leave the walk to the object that started
  // it.
  if (_own) Current<Subscription>() = _own->outer;
}

Evaluation::Evaluation(const BaseUser& user)
    : _walk(JoinOrStart(
          Current<Evaluation>(), _own, [&](const Walk& walk) { return &walk.user == &user; },
          [&](std::optional<Walk>& own, Walk* outer) {
            own.emplace(Walk{.user = user, .outer = outer});
          })) {}

Evaluation::~Evaluation() {
  if (_own) Current<Evaluation>() = _own->outer;
}

FormFilling::FormFilling(const void* form)
    : _walk(JoinOrStart(
          Current<FormFilling>(), _own, [&](const Walk& walk) { return walk.form == form; },
          [&](std::optional<Walk>& own, Walk* outer) {
            own.emplace(Walk{.form = form, .outer = outer});
          })) {}

FormFilling::~FormFilling() {
  if (_own) Current<FormFilling>() = _own->outer;
}

}  // namespace Game::Data::Walks
