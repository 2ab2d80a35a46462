#include "engine/web/web_request.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/codec/percent_encoding.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/tasks/background.h"
#include "engine/web/exchange.h"

namespace Engine {

/// A request in flight, with those who wait for it.
struct Detail::WebJob {
  std::shared_ptr<Exchange> exchange;
  Handler<float> onProgress;
  Handler<const WebReply&> onDone;  ///< Empty once the job is over, or nobody waits any more.

  Future<WebReply> reply;
  /// What it is timed by. When it is given up and when a byte last moved are readings of it.
  const IClock* clock = nullptr;
  double due = std::numeric_limits<double>::infinity();
  float progress = 0;
  curl_off_t bytesMoved = 0;
  double lastMoved = 0;
  /// It is not heard of before the next frame.
  std::uint64_t sentInFrame = Frame::Begun();
};

namespace {

using Detail::WebJob;

constexpr double DEFAULT_STALL_LIMIT = 30;

/// Drives every request in flight from the frame loop.
class WebClient : public Tracked {
 public:
  WebClient() {
    // Files are read by the workers. What they have read is delivered before the requests are
    // looked at, so that a reply is not held back by a frame.
    StartBackgroundWork();
    Frame::On(Phase::Tasks).Add(this, &WebClient::Poll);
  }
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;
  ~WebClient() {
    for (const auto& job : _jobs) Detach(*job);
  }

  void SetStallLimit(double seconds) { _stallLimit = seconds; }
  const IClock& Clock() const { return *_clock; }
  void SetClock(const IClock& clock) { _clock = &clock; }

  void Start(const std::shared_ptr<WebJob>& job, double timeout) {
    job->clock = _clock;
    job->lastMoved = _clock->Monotonic();
    if (timeout > 0) job->due = job->lastMoved + timeout;
    if (job->exchange->IsLocal()) {
      // The library reads a file in one go, so that is left to a worker.
      job->reply = InBackground([exchange = std::move(job->exchange)] {
        return exchange->Finish(curl_easy_perform(exchange->Native()));
      });
    } else if (const auto result = curl_multi_add_handle(_multi.get(), job->exchange->Native())) {
      job->reply.Resolve(job->exchange->Abort(curl_multi_strerror(result)));
    }
    _jobs.push_back(job);
    Frame::WakeWithin(0);
  }

 private:
  void Poll() {
    if (_jobs.empty()) return;
    Transfer();
    for (const auto& job : std::vector(_jobs)) {
      if (job->exchange) Watch(*job);
      if (job->sentInFrame < Frame::Begun()) Guarded("Web request", [&] { Notify(*job); });
    }
    for (const auto& job : _jobs) {
      if (!job->onDone) Detach(*job);
    }
    std::erase_if(_jobs, [](const auto& job) { return !job->onDone; });
    if (!_jobs.empty()) Frame::WakeWithin(Frame::POLL_INTERVAL);
  }

  void Transfer() {
    int unused = 0;
    curl_multi_perform(_multi.get(), &unused);
    while (const CURLMsg* ended = curl_multi_info_read(_multi.get(), &unused)) {
      WebJob& job = **std::ranges::find_if(_jobs, [&](const auto& candidate) {
        return candidate->exchange && candidate->exchange->Native() == ended->easy_handle;
      });
      job.reply.Resolve(job.exchange->Finish(ended->data.result));
      Detach(job);
    }
  }

  void Watch(WebJob& job) {
    const double now = job.clock->Monotonic();
    if (now >= job.due) {
      job.reply.Resolve(job.exchange->Abort("The request took too long"));
      Detach(job);
    } else if (const auto moved = job.exchange->BytesMoved(); moved != job.bytesMoved) {
      job.bytesMoved = moved;
      job.lastMoved = now;
    } else if (now - job.lastMoved > _stallLimit) {
      job.reply.Resolve(job.exchange->Abort("The connection has stalled"));
      Detach(job);
    }
  }

  static void Notify(WebJob& job) {
    if (job.reply.Settled()) {
      ReportProgress(job, job.reply.Get().progress);
      std::exchange(job.onDone, {})(job.reply.Get());
    } else if (job.exchange) {
      ReportProgress(job, job.exchange->Progress());
    }
  }

  static void ReportProgress(WebJob& job, float progress) {
    if (job.onDone && std::exchange(job.progress, progress) != progress) job.onProgress(progress);
  }

  void Detach(WebJob& job) {
    if (job.exchange) curl_multi_remove_handle(_multi.get(), job.exchange->Native());
    job.exchange.reset();
  }

  static CURLM* NewMulti() {
    // The library is set up once and for good: a worker may still be using it as this client ends.
    [[maybe_unused]] static const CURLcode SET_UP = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{NewMulti(), curl_multi_cleanup};
  std::vector<std::shared_ptr<WebJob>> _jobs;
  double _stallLimit = DEFAULT_STALL_LIMIT;
  const IClock* _clock = &SystemClock();
};

/// Lives in the frame of the task that waits, so the request ends when that task does.
struct Mailbox : Tracked {
  Future<WebReply> reply;
};

}  // namespace

bool WebTransfer::Running() const {
  const auto job = _job.lock();
  return job && job->onDone;
}

void WebTransfer::Cancel() const {
  if (const auto job = _job.lock()) job->onDone = {};
}

WebTransfer Send(WebRequest request, Handler<const WebReply&> onDone) {
  auto& client = Global<WebClient>();
  const auto job = std::make_shared<WebJob>();
  job->exchange = std::make_shared<Detail::Exchange>(request);
  job->onProgress = std::move(request.onProgress);
  job->onDone = std::move(onDone);
  client.Start(job, request.timeout);
  return WebTransfer(job);
}

Task<WebReply> Fetch(WebRequest request) {
  const Mailbox mailbox;
  Send(std::move(request),
       {&mailbox, [&](const WebReply& reply) { mailbox.reply.Resolve(reply); }});
  co_return co_await mailbox.reply;
}

void SetWebStallLimit(double seconds) { Global<WebClient>().SetStallLimit(seconds); }

void SetWebClock(const IClock& clock) { Global<WebClient>().SetClock(clock); }

const IClock& WebClock() { return Global<WebClient>().Clock(); }

std::string FileUrl(const std::filesystem::path& path) {
  return "file://" + PercentEncode(std::filesystem::absolute(path).string(), "/");
}

}  // namespace Engine
