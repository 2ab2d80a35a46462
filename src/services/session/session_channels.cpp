/*
 * Each command gets a number, its callback is filed under that number, and it is then sent or,
 * while the helper is waiting, queued. The reply finds its callback by the number, passes through
 * the shared packet handlers, then reaches the command's own listeners, and lets one queued
 * command go. The second channel only stores its settings.
 */
#include "services/session/session_channels.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Game::Core::Service::Session {

SessionCommandChannel::SessionCommandChannel(SessionPacketHandlers& handlers)
    : _notificationHandlers(handlers),
      _requestHelper(RequestHelperFactory::CreaterRequestHelper()) {
  _requestHelper->Init({}, {this, &SessionCommandChannel::OnCommandResponse},
                       {this, &SessionCommandChannel::OnConnectionError});
}

void SessionCommandChannel::Configure(Serial::ISerializer& serializer,
                                      Serial::IDeserializer& deserializer, std::string host) {
  if (!_requestHelper) return;
  _requestHelper->SetHost(std::move(host));
  _requestHelper->SetSerializer(serializer);
  _requestHelper->SetDeserializer(deserializer);
}

std::shared_ptr<ISessionCallback> SessionCommandChannel::SendCommand(
    std::shared_ptr<ISessionCommand> command) {
  if (!_requestHelper) return nullptr;
  command->SetSeqId(_seqId++);
  auto callback = std::make_shared<SessionCallback>(command);
  // Filed before sending, so the callback can be found however soon the reply comes, and queued
  // commands are covered too.
  _requestBySeqId[command->SeqId()] = callback;
  if (Waiting()) {
    _pendingRequests.push_back(std::move(command));
  } else {
    DoSend(std::move(command));
  }
  return callback;
}

bool SessionCommandChannel::Retry() { return _requestHelper && _requestHelper->Retry(nullptr); }

void SessionCommandChannel::Close() {
  // The member is emptied first, so anything called during the helper's Close already finds the
  // channel closed.
  if (const auto helper = std::exchange(_requestHelper, nullptr)) helper->Close();
}

void SessionCommandChannel::DoSend(std::shared_ptr<ISessionCommand> command) {
  // Reached when a handler closes the channel during a reply: Waiting() is then false, so the
  // queue moves on to here and the rest is dropped.
  if (!_requestHelper) {
    _pendingRequests.clear();
    return;
  }
  _requestHelper->Send(std::move(command), IRequestHelper::Method::Post);
  EventStatus();
}

void SessionCommandChannel::OnCommandResponse(const std::shared_ptr<ISessionReply>& reply) {
  std::shared_ptr<SessionCallback> callback;
  try {
    // An error returns before the callback is taken, so it stays filed under its number for a
    // retry.
    if (const auto* error = reply->Error()) {
      OnCommandFailed(*error);
      return;
    }
    callback = TakeCallback(*reply);
    _notificationHandlers.PacketReceived(*reply);
  } catch (const std::exception& error) {
    OnConnectionError(error);
    return;
  }

  // The response must know its request before any handler or listener sees it.
  reply->PostUnmarshall(callback->Command());
  _notificationHandlers.PacketReceived(*reply->Response());
  callback->PackedReceived(reply);
  EventStatus();

  // Waiting is checked again because a listener may have just sent a command. With 1 out and 2 and
  // 3 queued, the reply to 1 sends 2, and 3 stays for the reply to 2.
  if (!_pendingRequests.empty() && !Waiting()) {
    auto next = std::move(_pendingRequests.front());
    _pendingRequests.pop_front();
    DoSend(std::move(next));
  }
}

std::shared_ptr<SessionCallback> SessionCommandChannel::TakeCallback(const ISessionReply& reply) {
  const auto found = _requestBySeqId.find(reply.SeqId());
  if (found == _requestBySeqId.end()) {
    throw std::runtime_error(fmt::format("Callback not found! Seq id = {}", reply.SeqId()));
  }
  if (!reply.Response()) throw Serial::DataError("The reply has neither a response nor an error");
  return _requestBySeqId.extract(found).mapped();
}

void SessionNotificationChannel::Configure(Serial::ISerializer& serializer,
                                           Serial::IDeserializer& deserializer, std::string host) {
  _serializer = &serializer;
  _deserializer = &deserializer;
  _host = std::move(host);
}

}  // namespace Game::Core::Service::Session
