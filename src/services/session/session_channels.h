#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "services/session/request_helpers.h"
#include "services/session/session_listeners.h"

namespace Game::Core::Service::Session {

/// Numbers commands, sends them one at a time and matches the replies to them. Only a good reply
/// sends the next in the queue: after any failure, what is queued waits for a retry or for the
/// answer to a later command.
class SessionCommandChannel {
 public:
  explicit SessionCommandChannel(SessionPacketHandlers& handlers);
  SessionCommandChannel(const SessionCommandChannel&) = delete;
  SessionCommandChannel& operator=(const SessionCommandChannel&) = delete;

  /// The server has answered with an error.
  Engine::Event<const SessionException&> EventSessionError;
  /// Anything else has gone wrong: no answer, or one that cannot be read or matched.
  Engine::Event<const std::exception&> EventConnectionError;
  /// A command has gone out, or its response has been delivered.
  Engine::Event<> EventStatus;

  void Configure(Serial::ISerializer& serializer, Serial::IDeserializer& deserializer,
                 std::string host);

  /// Null once the channel is closed.
  std::shared_ptr<ISessionCallback> SendCommand(std::shared_ptr<ISessionCommand> command);
  /// Sends the last command again. False if there has been none, or the channel is closed.
  bool Retry();
  /// For good: nothing more is sent, and no reply delivered.
  void Close();

 private:
  bool Waiting() const { return _requestHelper && _requestHelper->Waiting(); }
  void DoSend(std::shared_ptr<ISessionCommand> command);
  void OnCommandResponse(const std::shared_ptr<ISessionReply>& reply);
  /// Throws, and keeps the callback, if the reply is not one that can be delivered.
  std::shared_ptr<SessionCallback> TakeCallback(const ISessionReply& reply);
  void OnCommandFailed(const SessionException& exception) const { EventSessionError(exception); }
  void OnConnectionError(const std::exception& error) const { EventConnectionError(error); }

  SessionPacketHandlers& _notificationHandlers;
  std::unique_ptr<IRequestHelper> _requestHelper;
  std::deque<std::shared_ptr<ISessionCommand>> _pendingRequests;
  std::map<std::uint32_t, std::shared_ptr<SessionCallback>> _requestBySeqId;
  std::uint32_t _seqId = 1;
};

/// The settings of the channel on which a server would push packets. Nothing listens on it.
class SessionNotificationChannel {
 public:
  void Configure(Serial::ISerializer& serializer, Serial::IDeserializer& deserializer,
                 std::string host);

 private:
  Serial::ISerializer* _serializer = nullptr;
  Serial::IDeserializer* _deserializer = nullptr;
  std::string _host;
};

}  // namespace Game::Core::Service::Session
