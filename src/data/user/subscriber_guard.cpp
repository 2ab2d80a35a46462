#include "data/user/subscriber_guard.h"

#include <fmt/core.h>

#include <string>
#include <unordered_set>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Game::Data::User {
namespace {

/// What has failed, as its kind and id.
struct Failed {
  std::unordered_set<std::string> subjects;
};

}  // namespace

void SubscriberGuard::Raise(const Engine::Event<>& event, std::string_view kind,
                            std::string_view id) {
  for (const auto& handler : event.Snapshot()) {
    Run(kind, id, "failed, and was passed over", handler);
  }
}

void SubscriberGuard::Report(std::string_view kind, std::string_view id, std::string_view what,
                             const std::exception& error) {
  if (Engine::Global<Failed>().subjects.insert(fmt::format("{} {}", kind, id)).second) {
    Engine::Log::Error("{} {} {}: {}", kind, id, what, error.what());
  }
}

}  // namespace Game::Data::User
