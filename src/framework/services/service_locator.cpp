/*
 * Keeps the services in one list that is searched from the front by exact key type. Registration
 * refuses a key that is taken, and a lookup gives null for an unknown one, which the header's
 * templates pass on or turn into an exception.
 */
#include "framework/services/service_locator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Game::Core {

// A vector does not promise in which order it destroys its elements, so popping from the back is
// what makes the newest go first.
ServiceLocator::~ServiceLocator() {
  while (!_services.empty()) _services.pop_back();
}

ServiceLocator& ServiceLocator::Instance() { return Engine::Global<ServiceLocator>(); }

void ServiceLocator::RegisterService(std::type_index serviceType,
                                     std::unique_ptr<IService> service) {
  if (std::ranges::find(_services, serviceType, &Entry::key) != _services.end()) {
    throw std::logic_error("Type is already registered!");
  }
  _services.push_back({serviceType, std::move(service)});
}

IService* ServiceLocator::Find(std::type_index key) const {
  const auto entry = std::ranges::find(_services, key, &Entry::key);
  return entry != _services.end() ? entry->service.get() : nullptr;
}

void ServiceLocator::ThrowMissing(const std::type_info& key) {
  throw std::logic_error(fmt::format("No service is registered as {}.", Engine::TypeName(key)));
}

}  // namespace Game::Core
