/*
 * Runs event handlers so that an exception from one does not stop the next, and logs each distinct
 * failure a limited number of times. Raise hands what it catches to Report, which looks the
 * failure up in a shared store and decides whether to log it. The store pairs a list, in order of
 * last failure, with an index by key into that list, and the two must change together.
 */
#include "data/user/subscriber_guard.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Game::Data::User {
namespace {

/// What failed and in which role, with the messages it has been logged with.
struct Failure {
  std::string owner;
  std::string key;
  /// Hashes of the messages, which may be long.
  std::vector<std::size_t> messages;
  bool silenced = false;
};

/// The failures logged, the one that failed longest ago first.
struct Failures {
  std::list<Failure> order;
  // The views point into the keys held by the list's nodes, which stay put when the list grows or
  // is spliced.
  std::unordered_map<std::string_view, std::list<Failure>::iterator> byKey;

  /// The failure under `key`, remembered afresh if need be, and moved to the end of the order.
  Failure& Find(std::string owner, std::string key) {
    if (const auto found = byKey.find(key); found != byKey.end()) {
      // Repeats that are not logged count too, so a failure that keeps happening is not the one
      // evicted.
      order.splice(order.end(), order, found->second);
      return *found->second;
    }
    if (order.size() == SubscriberGuard::MAX_FAILURES) Erase(order.begin());
    order.push_back({.owner = std::move(owner), .key = std::move(key)});
    byKey.emplace(order.back().key, std::prev(order.end()));
    return order.back();
  }

  void Erase(std::list<Failure>::iterator failure) {
    // The index entry goes first, as its view would dangle once the node is gone.
    byKey.erase(failure->key);
    order.erase(failure);
  }
};

std::string OwnerOf(std::string_view kind, std::string_view id) {
  return fmt::format("{} {}", kind, id);
}

}  // namespace

void SubscriberGuard::Raise(const Engine::Event<>& event, std::string_view kind,
                            std::string_view id) {
  static constexpr std::string_view WHAT = "failed, and was passed over";
  for (const auto& handler : event.Snapshot()) {
    try {
      handler();
    } catch (const std::exception& error) {
      Report(kind, id, WHAT, error, handler.Identity());
    }
  }
}

void SubscriberGuard::Report(std::string_view kind, std::string_view id, std::string_view what,
                             const std::exception& error, std::size_t listener) {
  std::string owner = OwnerOf(kind, id);
  std::string key = fmt::format("{}\n{}\n{:x}", owner, what, listener);
  Failure& failure = Engine::Global<Failures>().Find(std::move(owner), std::move(key));
  const std::size_t message = std::hash<std::string_view>{}(error.what());
  if (failure.silenced || std::ranges::count(failure.messages, message) > 0) return;
  // With four messages remembered, the fifth different one is logged by this last line and the
  // failure is silenced.
  if (failure.messages.size() == MAX_MESSAGES) {
    failure.silenced = true;
    Engine::Log::Error("{} {} {}, in yet another way, and is not logged again: {}", kind, id, what,
                       error.what());
    return;
  }
  failure.messages.push_back(message);
  Engine::Log::Error("{} {} {}: {}", kind, id, what, error.what());
}

void SubscriberGuard::Forget(std::string_view kind, std::string_view id) {
  auto& failures = Engine::Global<Failures>();
  const std::string owner = OwnerOf(kind, id);
  for (auto failure = failures.order.begin(); failure != failures.order.end();) {
    // Taken before Erase, which invalidates the iterator it is given.
    const auto next = std::next(failure);
    if (failure->owner == owner) failures.Erase(failure);
    failure = next;
  }
}

}  // namespace Game::Data::User
