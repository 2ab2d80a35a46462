#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/global.h"

namespace Engine {

/// Puts an SDK in the place of the local one. It must be done before the first use, as the SDK
/// that it replaces takes its subscribers with it.
template <class Interface, std::derived_from<Interface> Sdk>
Sdk& InstallSdk(std::unique_ptr<Sdk> sdk) {
  Sdk& installed = *sdk;
  Global<std::unique_ptr<Interface>>() = std::move(sdk);
  return installed;
}

/// The SDK that was installed for the interface, or else a `Local` one.
template <class Interface, std::derived_from<Interface> Local>
Interface& InstalledSdkOr() {
  const auto& installed = Global<std::unique_ptr<Interface>>();
  return installed ? *installed : InstallSdk<Interface>(std::make_unique<Local>());
}

}  // namespace Engine
