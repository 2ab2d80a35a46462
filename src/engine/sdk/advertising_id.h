#pragma once

#include <string>

#include "engine/core/handler.h"

namespace Engine {

/// The platform's identifier for advertising, and whether the player allows tracking by it.
struct AdvertisingId {
  std::string id;
  bool trackingEnabled = false;
};

/// Where the advertising identifier comes from.
class IAdvertisingIdSource {
 public:
  virtual ~IAdvertisingIdSource() = default;

  static IAdvertisingIdSource& Current();

  /// The answer comes later, on the main thread. Gives false if there will be none.
  virtual bool Request(Handler<const AdvertisingId&> onAnswer) = 0;
};

}  // namespace Engine
