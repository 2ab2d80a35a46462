/*
 * Delivers replies in two ways: once to the listeners of a single command, and by class to
 * standing handlers.
 */
#include "services/session/session_listeners.h"

#include <algorithm>
#include <iterator>

namespace Game::Core::Service::Session {

void SessionCallback::PackedReceived(std::shared_ptr<ISessionReply> reply) {
  _response = std::move(reply);
  // The list is emptied before the calls, so a listener that subscribes again cannot disturb the
  // loop.
  for (const auto& listener : std::exchange(_listeners, {})) {
    listener.onSuccess(_command->Request(), Serial::Required(_response->Response(), "response"));
  }
}

SessionPacketHandlers::IListener* SessionPacketHandlers::GetEvent(std::type_index type) const {
  const auto found = _handlers.find(type);
  return found == _handlers.end() ? nullptr : found->second.get();
}

void SessionPacketHandlers::PacketReceived(ISessionPacket& packet) const {
  const std::type_index ownType = typeid(packet);
  std::vector<std::type_index> types{ownType};
  // The packet's own class is left out of the bases, or its handlers would run twice.
  std::ranges::remove_copy(_baseTypes, std::back_inserter(types), ownType);
  for (const auto& type : types) {
    if (const auto* listener = GetEvent(type)) listener->Receive(packet);
  }
}

void SessionPacketHandlers::AddBaseType(std::type_index type) {
  if (std::ranges::find(_baseTypes, type) == _baseTypes.end()) _baseTypes.push_back(type);
}

}  // namespace Game::Core::Service::Session
