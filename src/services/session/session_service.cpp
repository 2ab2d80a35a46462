/*
 * Joins the command factory to the channels: a request is wrapped in an envelope, then numbered
 * and sent by the command channel, whose callback goes back to the caller.
 */
#include "services/session/session_service.h"

#include "services/session/session_records.h"

namespace Game::Core::Service::Session {

void SessionService::Configure(Serial::ISerializer& serializer, Serial::IDeserializer& deserializer,
                               std::string host1, std::string host2) {
  _commandChannel.Configure(serializer, deserializer, std::move(host1));
  _notificationChannel.Configure(serializer, deserializer, std::move(host2));
}

std::shared_ptr<ISessionCallback> SessionService::SendRequest(
    std::shared_ptr<Data::Protocol::Request> request) {
  // The factory must be set before the first request.
  auto& factory = Serial::Required(_commandFactory.get(), "The session's command factory");
  return _commandChannel.SendCommand(factory.GetCommand(std::move(request)));
}

}  // namespace Game::Core::Service::Session
