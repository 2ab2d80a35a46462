#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/web/web_request.h"

namespace Engine::Detail {

/// One request and its reply as the transfer library sees them. Who drives it is up to its owner.
class Exchange {
 public:
  explicit Exchange(const WebRequest& request);
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;
  ~Exchange() = default;

  CURL* Native() const { return _curl.get(); }
  bool IsLocal() const;

  float Progress() const;
  /// Sent and received so far.
  curl_off_t BytesMoved() const;

  /// The reply, given what the library made of the transfer.
  WebReply Finish(CURLcode result);
  /// The reply of a transfer that is given up.
  WebReply Abort(std::string reason);

 private:
  static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);

  template <class Value>
  void Set(CURLoption option, Value value);
  template <class Value>
  Value Get(CURLINFO info) const;
  void AddHeader(const std::string& line);
  void SetBody(const WebRequest& request);

  WebReply _reply;
  std::size_t _maxReplyBytes;
  std::array<char, CURL_ERROR_SIZE> _errorText{};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _curl{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace Engine::Detail
