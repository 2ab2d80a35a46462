/*
 * Turns requests into outgoing envelopes and reads incoming ones. The factory wraps a request
 * record, Write puts it out beside its sequence number, and Read takes a reply apart into its
 * number, error and response, which PostUnmarshall then joins to the original request.
 */
#include "services/session/session_envelopes.h"

#include "data/serial/serial_input.h"
#include "data/serial/serial_output.h"
#include "framework/services/service_locator.h"
#include "framework/time/time_service.h"
#include "services/session/session_records.h"

namespace Game::Core::Service::Session {
namespace {

using Data::Protocol::SessionIncorrectException;
using Serial::FromValue;
using Serial::Required;
using Serial::TypeOf;

/// An error's "class" is the server's own name for it, which a reader would take for a class id and
/// refuse.
Serial::Definition DefineError(const Serial::ISerialReadContext& context) {
  // Only "session_incorrect_exception" gets the derived record; any other name, say "timeout", is
  // read as a plain SessionException.
  if (context.GetClassIdentifier() == SessionIncorrectException::CLASS_ID) {
    return TypeOf<SessionIncorrectException>();
  }
  return TypeOf<SessionException>();
}

}  // namespace

ISessionPacket& SessionCommandRequest::Request() const {
  return Required(_request.get(), "request");
}

void SessionCommandRequest::Write(Serial::ISerialWriteOutput& output) {
  output.WriteString("sign", _sign);
  // Read at the time of writing, so the command must have been numbered by then, as SendCommand
  // does.
  output.WriteSimple("seq_id", SeqId());
  output.WriteObject("request", _request.get());
}

ISessionPacket* SessionCommandResponse::Response() const { return _response; }

void SessionCommandResponse::PostUnmarshall(ISessionCommand& command) {
  auto& request = PacketAs<Data::Protocol::Request>(command.Request());
  Required(_response, "response").PostUnmarshall(request);
}

void SessionCommandResponse::Read(Serial::ISerialReadInput& input) {
  const auto seqId = input.ReadValue("seq_id", &TypeOf<std::uint32_t>());
  // A reply without a number gets 0, which matches no command, so unless it holds an error it ends
  // as a connection error.
  SetSeqId(seqId ? FromValue<std::uint32_t>(*seqId) : 0);
  if (const auto serverTime = input.ReadValue("server_time", &TypeOf<int>())) {
    RequireService<ITimeService>().UpdateCurrentTime(FromValue<int>(*serverTime));
  }
  _success = input.ReadBoolean("success");
  const auto error = input.ReadObject("error", Serial::Definition(DefineError));
  _error = error ? FromValue<SessionException*>(*error) : nullptr;
  _response = input.ReadObject<Data::Protocol::Response>("response");
  _seed = input.ReadInt("seed");
}

std::shared_ptr<ISessionCommand> SessionCommandFactory::GetCommand(
    std::shared_ptr<ISessionPacket> request) {
  auto& record = PacketAs<Data::Protocol::Request>(Required(request.get(), "request"));
  // The new pointer shares ownership with the packet's but points at its Request part, so the
  // packet lives as long as the envelope.
  return std::make_shared<SessionCommandRequest>(
      std::shared_ptr<Data::Protocol::Request>(std::move(request), &record));
}

}  // namespace Game::Core::Service::Session
