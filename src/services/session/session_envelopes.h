#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/serial/serialize.h"
#include "services/session/session_packet.h"

namespace Game::Data::Protocol {
class Request;
class Response;
class SessionException;
}  // namespace Game::Data::Protocol

namespace Game::Core::Service::Session {

using Data::Protocol::SessionException;

/// Bears the number by which a reply is matched to its command. No command has 0.
class ISequenced {
 public:
  virtual ~ISequenced() = default;

  std::uint32_t SeqId() const { return _seqId; }
  void SetSeqId(std::uint32_t seqId) { _seqId = seqId; }

 private:
  std::uint32_t _seqId = 0;
};

/// The envelope of a request.
class ISessionCommand : public Serial::ISerialize, public ISessionPacket, public ISequenced {
 public:
  virtual ISessionPacket& Request() const = 0;
};

/// The envelope of the server's answer. Like the records in it, it belongs to the document of the
/// deserializer that read it.
class ISessionReply : public Serial::ISerialize, public ISessionPacket, public ISequenced {
 public:
  virtual ISessionPacket* Response() const = 0;
  virtual SessionException* Error() const = 0;
  /// Shows the response, which must be there, the request that it answers.
  virtual void PostUnmarshall(ISessionCommand& command) = 0;
};

/// Puts requests into envelopes.
class ISessionCommandFactory {
 public:
  virtual ~ISessionCommandFactory() = default;

  virtual std::shared_ptr<ISessionCommand> GetCommand(std::shared_ptr<ISessionPacket> request) = 0;
};

/// The protocol's request envelope. It only ever goes out.
class SessionCommandRequest : public ISessionCommand {
 public:
  explicit SessionCommandRequest(std::shared_ptr<Data::Protocol::Request> request)
      : _request(std::move(request)) {}

  ISessionPacket& Request() const override;
  /// Requests are not signed, but the key is always sent.
  const std::optional<std::string>& Sign() const { return _sign; }

  void Read(Serial::ISerialReadInput& /*input*/) override {}
  void Write(Serial::ISerialWriteOutput& output) override;

 private:
  std::optional<std::string> _sign;
  std::shared_ptr<Data::Protocol::Request> _request;
};

/// The protocol's response envelope. It only ever comes in, and reading one that gives the server's
/// time sets the game's clock, whatever else it holds.
class SessionCommandResponse : public ISessionReply {
 public:
  ISessionPacket* Response() const override;
  SessionException* Error() const override { return _error; }
  bool Success() const { return _success; }
  int Seed() const { return _seed; }

  void PostUnmarshall(ISessionCommand& command) override;

  void Read(Serial::ISerialReadInput& input) override;
  void Write(Serial::ISerialWriteOutput& /*output*/) override {}

 private:
  bool _success = false;
  SessionException* _error = nullptr;
  Data::Protocol::Response* _response = nullptr;
  int _seed = 0;
};

/// Makes `SessionCommandRequest`s. A packet that is not a request record is a `TypeError`.
class SessionCommandFactory : public ISessionCommandFactory {
 public:
  std::shared_ptr<ISessionCommand> GetCommand(std::shared_ptr<ISessionPacket> request) override;
};

}  // namespace Game::Core::Service::Session
