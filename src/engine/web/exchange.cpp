/*
 * Prepares one libcurl transfer, gathers its reply and turns its end into a `WebReply`. The
 * constructor sets the options; the owner then runs the handle, during which `Receive` fills the
 * body. `Finish` and `Abort` move the reply out, so just one of them may be called, and once. The
 * handle keeps pointers to this object, its error buffer and its header list, so the object must
 * outlive the transfer.
 */
#include "engine/web/exchange.h"

#include <fmt/core.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "engine/codec/percent_encoding.h"

namespace Engine::Detail {
namespace {

constexpr long MAX_REDIRECTS = 8;
/// A transfer is read from once a frame, so this sets the top speed: about 30 MB a second.
constexpr long READ_BYTES = 512L * 1024;
constexpr int STATUS_OK = 200;
constexpr int STATUS_NOT_FOUND = 404;

}  // namespace

// The value passes through a variadic call, so its type must be exactly what the option expects,
// hence 1L and not 1.
template <class Value>
void Exchange::Set(CURLoption option, Value value) {
  // Several options are there for safety, so none may be skipped silently.
  if (const CURLcode result = curl_easy_setopt(Native(), option, value); result != CURLE_OK) {
    throw std::runtime_error(
        fmt::format("Cannot set up a request: {}.", curl_easy_strerror(result)));
  }
}

template <class Value>
Value Exchange::Get(CURLINFO info) const {
  Value value{};
  curl_easy_getinfo(Native(), info, &value);
  return value;
}

Exchange::Exchange(const WebRequest& request)
    : _reply{.url = request.url, .timeout = request.timeout},
      _maxReplyBytes(request.maxReplyBytes) {
  Set(CURLOPT_URL, PercentEncode(request.url, URL_SYNTAX).c_str());
  Set(CURLOPT_PROTOCOLS_STR, IsLocal() ? "file" : "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  Set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise cancelling would wait for a name lookup to end.
  Set(CURLOPT_QUICK_EXIT, 1L);
  Set(CURLOPT_BUFFERSIZE, READ_BYTES);
  Set(CURLOPT_ERRORBUFFER, _errorText.data());
  Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
  Set(CURLOPT_WRITEDATA, this);

  for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
  if (request.body) SetBody(request);
  // Comes last, when the list is complete; libcurl keeps the pointer and does not copy the list.
  Set(CURLOPT_HTTPHEADER, _headers.get());
}

bool Exchange::IsLocal() const { return _reply.url.starts_with("file:"); }

float Exchange::Progress() const {
  const auto total = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
  if (total <= 0) return 0;
  return std::min(1.0F, static_cast<float>(_reply.body.size()) / static_cast<float>(total));
}

curl_off_t Exchange::BytesMoved() const {
  return Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Get<long>(CURLINFO_HEADER_SIZE) +
         Get<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
}

WebReply Exchange::Finish(CURLcode result) {
  if (result == CURLE_WRITE_ERROR) {
    return Abort(fmt::format("The reply is larger than its limit of {} bytes", _maxReplyBytes));
  }
  if (result != CURLE_OK) {
    auto reply = Abort(_errorText.front() != '\0' ? _errorText.data() : curl_easy_strerror(result));
    if (result == CURLE_FILE_COULDNT_READ_FILE) reply.status = STATUS_NOT_FOUND;
    return reply;
  }
  // For a file libcurl has no response code and gives 0, which would count as a network error.
  _reply.status = IsLocal() ? STATUS_OK : static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
  _reply.progress = 1;
  if (!_reply.Succeeded()) _reply.error = fmt::format("HTTP status {}", _reply.status);
  return std::move(_reply);
}

WebReply Exchange::Abort(std::string reason) {
  // Must precede the clearing of the body, from whose size it is worked out. The status stays 0,
  // which marks a network error.
  _reply.progress = Progress();
  _reply.error = std::move(reason);
  _reply.body = {};
  return std::move(_reply);
}

std::size_t Exchange::Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
  auto& exchange = *static_cast<Exchange*>(self);
  const std::size_t length = size * count;
  // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which `Finish`
  // reports as the limit. A body of exactly the limit still fits.
  if (exchange._reply.body.size() + length > exchange._maxReplyBytes) return 0;
  exchange._reply.body.append(bytes, length);
  return length;
}

void Exchange::AddHeader(const std::string& line) {
  // The list's first element stays the same as it grows.
  auto* list = curl_slist_append(_headers.get(), line.c_str());
  if (!list) throw std::bad_alloc();
  // Only for the first element: a later reset with the same pointer would free the list in use.
  if (!_headers) _headers.reset(list);
}

void Exchange::SetBody(const WebRequest& request) {
  // The size must be set before the copy, or libcurl would take the body only up to its first zero
  // byte.
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
  // The library would call any body a form, and ask leave before it sends a large one.
  const bool typed = std::ranges::any_of(request.headers, [](const auto& header) {
    return curl_strequal(header.first.c_str(), "Content-Type") != 0;
  });
  if (!typed) AddHeader("Content-Type: application/octet-stream");
  // A name with nothing after the colon makes libcurl leave that header out.
  AddHeader("Expect:");
}

}  // namespace Engine::Detail
