#pragma once

#include "data/serial/value_cast.h"

namespace Game::Core::Service::Session {

/// Marks what travels between the game and its server: the envelopes, and the records in them.
/// Every packet is also an `ISerialize`.
class ISessionPacket {
 public:
  virtual ~ISessionPacket() = default;
};

/// A packet of another class is a `TypeError`.
template <class T>
T& PacketAs(ISessionPacket& packet) {
  return Serial::Required(Serial::FromValue<T*>(Serial::ToValue(&packet)), "The packet");
}

}  // namespace Game::Core::Service::Session
