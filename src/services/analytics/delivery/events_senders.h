#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/handler.h"
#include "engine/tasks/routines.h"
#include "services/analytics/events/event.h"

namespace Game::Core::Service::Analytics {

/// Makes one attempt to deliver a batch.
class IEventsSender {
 public:
  using Callback = Engine::Handler<const EventBatch&>;

  virtual ~IEventsSender() = default;

  /// Returns at once. Exactly one of the callbacks, which may be empty, later gets the batch back.
  virtual void SendEvents(EventBatch events, Callback onSuccess, Callback onError) = 0;
};

/// A JSON array of objects, without white space, each with its members in the event's order.
std::string ToJson(const EventBatch& events);

/// The sender of the main pipeline. The body is the JSON text behind its own MD5 digest, gzipped,
/// with the compressed bytes in reverse order. Only the reply `"ok"`, quotation marks included,
/// counts as delivery, and it does whatever the status.
class OstrelEventsSender : public IEventsSender {
 public:
  static std::string GetMd5Hash(std::string_view input);
  static std::string GetGZip(std::string_view str);
  /// Copies what is left of one stream to another.
  static void CopyTo(std::istream& src, std::ostream& dest);

  explicit OstrelEventsSender(std::string endpoint) : _endpoint(std::move(endpoint)) {}

  void SendEvents(EventBatch events, Callback onSuccess, Callback onError) override;

 private:
  std::string _endpoint;
  Engine::Routines _uploads{"OstrelEventsSender"};
};

/// The sender of the tracking pipeline. The body is plain JSON, and any status below 400 counts as
/// delivery.
class JsonEventsSender : public IEventsSender {
 public:
  explicit JsonEventsSender(std::string endpoint) : _endpoint(std::move(endpoint)) {}

  void SendEvents(EventBatch events, Callback onSuccess, Callback onError) override;

 private:
  std::string _endpoint;
  Engine::Routines _uploads{"JsonEventsSender"};
};

}  // namespace Game::Core::Service::Analytics
