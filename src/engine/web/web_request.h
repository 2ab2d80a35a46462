#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handler.h"
#include "engine/tasks/task.h"

namespace Engine {

/// A request for an "http", "https" or "file" address. Certificates are verified, and redirects are
/// followed to HTTP and HTTPS only.
struct WebRequest {
  static constexpr std::size_t DEFAULT_MAX_REPLY_BYTES = std::size_t{256} << 20U;

  std::string url;
  /// With a body, even an empty one, the request is a POST; without one, a GET.
  std::optional<std::string> body;
  std::vector<std::pair<std::string, std::string>> headers;
  /// For the whole request however its bytes come, in seconds; 0 for none. A file is read however
  /// long that takes.
  double timeout = 0;
  std::size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
  /// Hears what fraction of the reply has arrived, whenever that changes.
  Handler<float> onProgress;
};

/// How a request ended. A file that was read has the status 200, and one that cannot be has 404.
struct WebReply {
  static constexpr int FIRST_ERROR_STATUS = 400;

  /// No complete answer arrived: no connection, a timeout, a reply cut off or too large.
  bool IsNetworkError() const { return status == 0; }
  bool IsHttpError() const { return status >= FIRST_ERROR_STATUS; }
  bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }

  std::string url;
  int status = 0;
  std::string body;
  /// Empty if it succeeded.
  std::string error;
  /// The fraction of the reply that arrived.
  float progress = 0;
  /// The request's.
  double timeout = 0;
};

namespace Detail {
struct WebJob;
}

/// Refers to a request that was sent, without owning it.
class WebTransfer {
 public:
  WebTransfer() = default;
  explicit WebTransfer(std::weak_ptr<Detail::WebJob> job) : _job(std::move(job)) {}

  bool Running() const;
  /// Its handlers hear no more. Cancelling a finished or empty transfer does nothing.
  void Cancel() const;

 private:
  std::weak_ptr<Detail::WebJob> _job;
};

/// Starts a request. It never blocks, and however it ends, `onDone` hears of it in a later
/// `Phase::Tasks`, also during a pause. It is cancelled once the handler is empty, as when its
/// owner has been destroyed.
WebTransfer Send(WebRequest request, Handler<const WebReply&> onDone);

/// `Send` for tasks. The request is cancelled with the task that awaits it.
Task<WebReply> Fetch(WebRequest request);

/// Changes how many seconds any request may go without moving a byte before it fails.
void SetWebStallLimit(double seconds);

/// Changes the clock by which the requests sent from now on are timed, the machine's own at first.
/// The clock must outlive them.
void SetWebClock(const IClock& clock);
/// The clock by which a request sent now is timed.
const IClock& WebClock();

/// The address of a local file or folder.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace Engine
