#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "data/serial/deserializer.h"
#include "data/serial/serializer.h"
#include "engine/core/handler.h"
#include "engine/web/web_request.h"
#include "services/session/session_envelopes.h"

namespace Game::Core::Service::Session {

/// Carries one command at a time to the server, and its reply back.
class IRequestHelper {
 public:
  enum class Method { Get, Post };
  /// Gets the reply, which keeps its records alive and is freed with its last holder.
  using ResponseCallback = Engine::Handler<const std::shared_ptr<ISessionReply>&>;
  using ErrorCallback = Engine::Handler<const std::exception&>;

  virtual ~IRequestHelper() = default;

  // Neither is owned.
  void SetSerializer(Serial::ISerializer& serializer) { _serializer = &serializer; }
  void SetDeserializer(Serial::IDeserializer& deserializer) { _deserializer = &deserializer; }
  /// The whole address that commands are sent to.
  void SetHost(std::string host) { _host = std::move(host); }
  /// From the sending of a command until an answer has come, which after a lost connection takes a
  /// retry.
  bool Waiting() const { return _waiting; }

  /// A callback may destroy the helper.
  virtual void Init(std::string host, ResponseCallback onResponseCallback,
                    ErrorCallback onErrorCallback) = 0;
  /// Sending while waiting is a `std::logic_error`.
  virtual void Send(std::shared_ptr<ISessionCommand> command, Method method) = 0;
  /// Abandons the command in flight.
  virtual void Close() = 0;
  /// Stops waiting and sends the command or, if that is null, the last one again. False if there
  /// is neither.
  virtual bool Retry(std::shared_ptr<ISessionCommand> command) = 0;

 protected:
  Serial::ISerializer* _serializer = nullptr;
  Serial::IDeserializer* _deserializer = nullptr;
  std::string _host;
  bool _waiting = false;
  ResponseCallback _onResponseCallback;
  ErrorCallback _onErrorCallback;
};

/// Posts each command over HTTP. It sends nothing for `Method::Get`.
class HttpRequestHelper : public IRequestHelper, public Engine::Tracked {
 public:
  void Init(std::string host, ResponseCallback onResponseCallback,
            ErrorCallback onErrorCallback) override;
  void Send(std::shared_ptr<ISessionCommand> command, Method method) override;
  void Close() override { _currRequest.Cancel(); }
  bool Retry(std::shared_ptr<ISessionCommand> command) override;

 private:
  void OnComplete(const std::string& text);
  void OnFail(const std::exception& error) const { _onErrorCallback(error); }

  Engine::WebTransfer _currRequest;
  std::shared_ptr<ISessionCommand> _currData;
};

/// Holds the place of a transport to a server within the process. Whatever would reach that server
/// throws `NotImplementedError`.
class LocalRequestHelper : public IRequestHelper {
 public:
  void Init(std::string host, ResponseCallback onResponseCallback,
            ErrorCallback onErrorCallback) override;
  void Send(std::shared_ptr<ISessionCommand> command, Method method) override;
  void Close() override;
  bool Retry(std::shared_ptr<ISessionCommand> command) override;
};

/// Chooses the transport.
class RequestHelperFactory {
 public:
  static std::unique_ptr<IRequestHelper> CreaterRequestHelper() {
    return std::make_unique<HttpRequestHelper>();
  }
};

}  // namespace Game::Core::Service::Session
