#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/services/service.h"

namespace Game::Core {

/// The application's services, each under a key type: its interface or, for a few, its own class.
/// It owns them, and as the application ends it destroys them, the newest first.
class ServiceLocator {
 public:
  ServiceLocator() = default;
  ServiceLocator(const ServiceLocator&) = delete;
  ServiceLocator& operator=(const ServiceLocator&) = delete;
  ~ServiceLocator();

  static ServiceLocator& Instance();

  /// A key that is taken is an exception, and keeps its first service.
  void RegisterService(std::type_index serviceType, std::unique_ptr<IService> service);

  /// Returns the service, which must not be null, for further wiring.
  template <class Key, class Service>
  Service& RegisterService(std::unique_ptr<Service> service) {
    Service& registered = *service;
    RegisterService(typeid(Key), std::move(service));
    return registered;
  }

  /// The service under exactly this key, or null. One that is not a `Key` is a `std::bad_cast`.
  template <class Key>
  Key* GetService() const {
    auto* service = Find(typeid(Key));
    return service ? &dynamic_cast<Key&>(*service) : nullptr;
  }

  /// As `GetService`, but a missing service is an exception that names it.
  template <class Key>
  Key& RequireService() const {
    if (auto* service = GetService<Key>()) return *service;
    ThrowMissing(typeid(Key));
  }

 private:
  struct Entry {
    std::type_index key;
    std::unique_ptr<IService> service;
  };

  IService* Find(std::type_index key) const;
  [[noreturn]] static void ThrowMissing(const std::type_info& key);

  std::vector<Entry> _services;
};

/// The application's service under this key. A missing one is an exception that names it.
template <class Key>
Key& RequireService() {
  return ServiceLocator::Instance().RequireService<Key>();
}

}  // namespace Game::Core
