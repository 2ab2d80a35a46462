#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on a free port of 127.0.0.1. It answers as it is told, path by path (404
/// otherwise), misbehaves on demand and remembers what it was asked.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    /// What follows the "?", still encoded.
    std::string query;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body{};
    std::map<std::string, std::string> headers{};
  };

  /// Runs on one of the server's threads.
  using Responder = std::function<Reply(const Request&)>;

  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT" followed by the path.
  std::string Url(const std::string& path = "") const;

  // Each of these replaces the path's earlier answer.
  void Serve(const std::string& path, std::string body);
  void Fail(const std::string& path, int status);
  void Respond(const std::string& path, Responder responder);
  /// Announces the whole body, sends half of it and hangs up.
  void CutOff(const std::string& path, std::string body);

  /// Announces the whole body and sends it a byte at a time, one every `interval` of real time,
  /// until `Release` sends the rest. Over a long interval it has sent the headers alone.
  void Trickle(const std::string& path, std::string body, std::chrono::milliseconds interval);

  /// Takes requests for the path but holds their answers back until `Release` or `Stop`.
  void Stall(const std::string& path);
  /// Also ends the path's trickles.
  void Release(const std::string& path);

  /// Refuses connections until `Start`, which listens on the same port again.
  void Stop();
  void Start();

  /// In order of arrival, stalled ones included.
  std::vector<Request> Requests() const;
  std::vector<Request> Requests(const std::string& path) const;

 private:
  class State;

  std::unique_ptr<State> _state;
};

}  // namespace Testing
