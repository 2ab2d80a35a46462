#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "framework/services/service.h"
#include "services/session/session_channels.h"

namespace Game::Core::Service::Session {

/// The client of a game server. A response goes to the handlers of its class and then to its
/// request's callback; a failure goes to one of the two error events.
class ISessionService : public virtual IService {
 public:
  virtual Engine::Event<const SessionException&>& EventSessionError() = 0;
  virtual Engine::Event<const std::exception&>& EventConnectionError() = 0;
  virtual Engine::Event<>& EventStatus() = 0;

  /// Null once the connection has been closed.
  virtual std::shared_ptr<ISessionCallback> SendRequest(
      std::shared_ptr<Data::Protocol::Request> request) = 0;

  /// Kept for the callers, who put it into their requests themselves.
  virtual const std::string& SessionId() const = 0;
  virtual void SetSessionId(std::string sessionId) = 0;

  /// For packets of exactly the class `T`.
  template <class T>
  void Subscribe(Engine::Handler<T&> handler) {
    Handlers().Subscribe<T>(std::move(handler), /*isBase=*/false);
  }
  template <class T>
  void Unsubscribe(const Engine::Handler<T&>& handler) {
    Handlers().Unsubscribe<T>(handler);
  }

 protected:
  virtual SessionPacketHandlers& Handlers() = 0;
};

/// The session service. It needs a command factory and `Configure` before its first request.
class SessionService : public ISessionService {
 public:
  void SetCommandFactory(std::unique_ptr<ISessionCommandFactory> commandFactory) {
    _commandFactory = std::move(commandFactory);
  }
  /// Commands go to `host1`, and `host2` is for pushed packets. The serializer and the deserializer
  /// must outlive the service.
  void Configure(Serial::ISerializer& serializer, Serial::IDeserializer& deserializer,
                 std::string host1, std::string host2);
  /// For retrying and closing.
  SessionCommandChannel& CommandChannel() { return _commandChannel; }

  Engine::Event<const SessionException&>& EventSessionError() override {
    return _commandChannel.EventSessionError;
  }
  Engine::Event<const std::exception&>& EventConnectionError() override {
    return _commandChannel.EventConnectionError;
  }
  Engine::Event<>& EventStatus() override { return _commandChannel.EventStatus; }

  std::shared_ptr<ISessionCallback> SendRequest(
      std::shared_ptr<Data::Protocol::Request> request) override;

  const std::string& SessionId() const override { return _sessionId; }
  void SetSessionId(std::string sessionId) override { _sessionId = std::move(sessionId); }

 private:
  SessionPacketHandlers& Handlers() override { return _handlers; }

  SessionPacketHandlers _handlers;
  SessionCommandChannel _commandChannel{_handlers};
  SessionNotificationChannel _notificationChannel;
  std::unique_ptr<ISessionCommandFactory> _commandFactory;
  std::string _sessionId;
};

}  // namespace Game::Core::Service::Session
