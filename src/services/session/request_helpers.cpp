#include "services/session/request_helpers.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

#include "services/session/session_records.h"

namespace Game::Core::Service::Session {

using Serial::NotImplementedError;
using Serial::Required;

namespace {

/// A reply carries a few records of one player's state.
constexpr std::size_t MAX_REPLY_BYTES = std::size_t{4} << 20U;

/// The envelope and the records of a reply are its own. Anything else that reading it made, such
/// as the timers of a user read in place, may be pointed at by what stays.
bool IsPartOfAReply(const Serial::ISerialize& object) {
  return dynamic_cast<const ISessionPacket*>(&object) != nullptr ||
         dynamic_cast<const SessionException*>(&object) != nullptr;
}

}  // namespace

void HttpRequestHelper::Init(std::string host, ResponseCallback onResponseCallback,
                             ErrorCallback onErrorCallback) {
  _host = std::move(host);
  _onResponseCallback = std::move(onResponseCallback);
  _onErrorCallback = std::move(onErrorCallback);
}

void HttpRequestHelper::Send(std::shared_ptr<ISessionCommand> command, Method method) {
  if (_waiting) throw std::logic_error("The previous command has not been answered.");
  _currData = std::move(command);
  std::string text = Required(_serializer, "The session's serializer").Serialize(_currData.get());
  if (text.empty()) throw std::runtime_error("Sending data is null!");
  if (method != Method::Post) return;

  const auto onDone = [this](const Engine::WebReply& reply) {
    reply.Succeeded() ? OnComplete(reply.body) : OnFail(std::runtime_error(reply.error));
  };
  _currRequest = Engine::Send({.url = _host,
                               .body = std::move(text),
                               .headers = {{"Content-Type", "application/json"}},
                               .maxReplyBytes = MAX_REPLY_BYTES},
                              {this, onDone});
  _waiting = true;
}

bool HttpRequestHelper::Retry(std::shared_ptr<ISessionCommand> command) {
  if (!command) command = _currData;
  if (!command) return false;
  // Were the first attempt to be answered after all, there would be two replies to one command.
  _currRequest.Cancel();
  _waiting = false;
  Send(std::move(command), Method::Post);
  return true;
}

void HttpRequestHelper::OnComplete(const std::string& text) {
  _waiting = false;
  std::shared_ptr<ISessionReply> reply;
  try {
    Serial::TransientValue read =
        Required(_deserializer, "The session's deserializer")
            .DeserializeTransient(text, Serial::TypeOf<ISessionReply>(), IsPartOfAReply);
    auto& envelope = Required(Serial::FromValue<ISessionReply*>(read.value), "The reply");
    reply = {std::make_shared<decltype(read.objects)>(std::move(read.objects)), &envelope};
  } catch (const std::exception& error) {
    OnFail(error);
    return;
  }
  _onResponseCallback(reply);
}

void LocalRequestHelper::Init(std::string /*host*/, ResponseCallback onResponseCallback,
                              ErrorCallback onErrorCallback) {
  _onResponseCallback = std::move(onResponseCallback);
  _onErrorCallback = std::move(onErrorCallback);
}

void LocalRequestHelper::Send(std::shared_ptr<ISessionCommand> /*command*/, Method /*method*/) {
  throw NotImplementedError();
}

void LocalRequestHelper::Close() { throw NotImplementedError(); }

bool LocalRequestHelper::Retry(std::shared_ptr<ISessionCommand> /*command*/) {
  throw NotImplementedError();
}

}  // namespace Game::Core::Service::Session
