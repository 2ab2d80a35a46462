/*
 * Turns a batch into JSON text, posts it and hands the batch back through one of two callbacks.
 * Both senders start a coroutine that shares Post for the transport and differs in how the body is
 * built and what counts as delivery. Post reduces each transport failure to an empty result, so
 * the upload routines need to judge only replies that arrived. Retrying is left to the owner of
 * the callbacks.
 */
#include "services/analytics/delivery/events_senders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/codec/digest.h"
#include "engine/codec/gzip.h"
#include "engine/core/log.h"
#include "engine/web/web_request.h"

namespace Game::Core::Service::Analytics {
namespace {

using Json = nlohmann::ordered_json;
using Callback = IEventsSender::Callback;

constexpr std::string_view DELIVERED = R"("ok")";
constexpr std::size_t COPY_CHUNK_BYTES = 4096;
/// The server answers a delivery with a word.
constexpr std::size_t MAX_REPLY_BYTES = std::size_t{64} << 10U;

// Visits an event's value: an optional text without content becomes a JSON null, and other types
// go through the general overload unchanged.
struct JsonValue {
  Json operator()(const std::optional<std::string>& text) const {
    return text ? Json(*text) : Json(nullptr);
  }
  Json operator()(const auto& value) const { return value; }
};

Engine::WebRequest SignedRequest(const std::string& endpoint, const std::string& json) {
  // The digest covers exactly the text that follows it. A receiver has to restore the byte order,
  // unzip, split off the first 32 characters and hash the rest as it stands, since JSON written
  // out anew could differ.
  std::string body = OstrelEventsSender::GetGZip(OstrelEventsSender::GetMd5Hash(json) + json);
  std::ranges::reverse(body);
  return {.url = endpoint, .body = std::move(body), .maxReplyBytes = MAX_REPLY_BYTES};
}

Engine::WebRequest PlainRequest(const std::string& endpoint, const std::string& json) {
  return {.url = endpoint,
          .body = json,
          .headers = {{"Content-Type", "application/json"}},
          .maxReplyBytes = MAX_REPLY_BYTES};
}

/// Gives no reply, and a warning with the transport's own message, if no complete reply arrived:
/// the request could not be made, or was refused, cut off or given up.
Engine::Task<std::optional<Engine::WebReply>> Post(decltype(PlainRequest)* makeRequest,
                                                   std::string endpoint, std::string json) {
  std::string failure;
  try {
    auto fetch = Engine::Fetch(makeRequest(endpoint, json));
    auto reply = co_await fetch;
    // A reply with an error status is still a reply and is returned, for the caller to judge.
    if (!reply.IsNetworkError()) co_return reply;
    failure = std::move(reply.error);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  Engine::Log::Warning("Error sending data. Incorrect response: {}.", failure);
  co_return std::nullopt;
}

// The parameters are values because the coroutine can outlive the call that started it; references
// to the caller's strings or batch could dangle after the first wait.
Engine::Task<> UploadSigned(std::string endpoint, EventBatch events, Callback onSuccess,
                            Callback onError) {
  auto post = Post(SignedRequest, std::move(endpoint), ToJson(events));
  const auto reply = co_await post;
  if (reply && reply->body == DELIVERED) {
    onSuccess(events);
    co_return;
  }
  // The batch belongs to this coroutine and is lent only for the call, so a callback that wants to
  // retry must copy it.
  onError(events);
  if (reply) {
    Engine::Log::Warning("Error sending data. Incorrect response: {}. Retry next time.",
                         reply->body);
  }
}

Engine::Task<> UploadPlain(std::string endpoint, EventBatch events, Callback onSuccess,
                           Callback onError) {
  auto post = Post(PlainRequest, std::move(endpoint), ToJson(events));
  const auto reply = co_await post;
  (reply && reply->Succeeded() ? onSuccess : onError)(events);
}

}  // namespace

// An empty batch gives an empty array. The ordered JSON type keeps members as they were inserted,
// where the default one would sort them by key.
std::string ToJson(const EventBatch& events) {
  Json batch = Json::array();
  for (const auto& event : events) {
    Json& object = batch.emplace_back(Json::object());
    for (const auto& [key, value] : event) object[key] = std::visit(JsonValue(), value);
  }
  // Text that is not UTF-8 is mended, or one bad event would block its batch at every retry.
  return batch.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string OstrelEventsSender::GetMd5Hash(std::string_view input) { return Engine::Md5Hex(input); }

std::string OstrelEventsSender::GetGZip(std::string_view str) { return Engine::Gzip(str); }

void OstrelEventsSender::CopyTo(std::istream& src, std::ostream& dest) {
  // The last, short read sets the stream's fail state, yet gcount still tells how much arrived, so
  // the loop tests the count: 5000 bytes go over as 4096 and 904, and the next read yields 0 and
  // ends it.
  std::array<char, COPY_CHUNK_BYTES> chunk{};
  while (src.read(chunk.data(), chunk.size()).gcount() > 0) dest.write(chunk.data(), src.gcount());
}

void OstrelEventsSender::SendEvents(EventBatch events, Callback onSuccess, Callback onError) {
  _uploads.Start(
      UploadSigned(_endpoint, std::move(events), std::move(onSuccess), std::move(onError)));
}

void JsonEventsSender::SendEvents(EventBatch events, Callback onSuccess, Callback onError) {
  _uploads.Start(
      UploadPlain(_endpoint, std::move(events), std::move(onSuccess), std::move(onError)));
}

}  // namespace Game::Core::Service::Analytics
