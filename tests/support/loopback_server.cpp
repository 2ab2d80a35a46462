#include "support/loopback_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Testing {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* CONTENT_TYPE = "application/octet-stream";

/// Unlike the library's default, lets no other socket share the port: the server of another test
/// that happened on it would take some of this one's connections.
void OwnPortAlone(int socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// A socket bound to the port without listening on it, so that connections to it are refused and
/// no other server is given it. The server binds beside it when it starts again.
int HoldPort(int port) {
  const int held = socket(AF_INET, SOCK_STREAM, 0);
  OwnPortAlone(held);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (held < 0 || bind(held, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (held >= 0) close(held);
    throw std::runtime_error("Cannot keep the port of the loopback server");
  }
  return held;
}

LoopbackServer::Request Record(const httplib::Request& request) {
  const std::size_t mark = request.target.find('?');
  return {.method = request.method,
          .path = request.path,
          .query = mark == std::string::npos ? "" : request.target.substr(mark + 1),
          .headers = {request.headers.begin(), request.headers.end()},
          .body = request.body};
}

}  // namespace

class LoopbackServer::State {
 public:
  struct Route {
    Responder responder = [](const Request&) { return Reply{.status = 404}; };
    bool cutOff = false;
    /// Between the bytes of a trickle.
    std::optional<std::chrono::milliseconds> trickle;
  };

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    Stop();
    if (_held >= 0) close(_held);
  }

  int Port() const { return _port; }

  void SetRoute(const std::string& path, Route route) {
    const std::lock_guard lock(_mutex);
    _routes[path] = std::move(route);
  }

  void SetStalled(const std::string& path, bool stalled) {
    const std::lock_guard lock(_mutex);
    if (stalled) {
      _stalled.insert(path);
    } else {
      _stalled.erase(path);
      _trickling.erase(path);
    }
    _released.notify_all();
  }

  void SetTrickling(const std::string& path, Route route) {
    const std::lock_guard lock(_mutex);
    _routes[path] = std::move(route);
    _trickling.insert(path);
  }

  std::vector<Request> Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
  }

  void Start() {
    if (_server) return;
    SetStopping(false);
    _server.emplace();
    const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
    _server->Get(".*", answer).Post(".*", answer);
    // An idle connection that is kept alive would delay stopping.
    _server->set_keep_alive_max_count(1);
    _server->set_tcp_nodelay(true);
    _server->set_socket_options(OwnPortAlone);
    if (_port == 0) {
      _port = _server->bind_to_any_port(HOST);
    } else if (!_server->bind_to_port(HOST, _port)) {
      _port = -1;
    }
    if (_port < 0) {
      _server.reset();
      throw std::runtime_error("Cannot listen on the loopback interface");
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A server that is not running yet would ignore being stopped.
    while (!_server->is_running()) std::this_thread::yield();
    if (_held >= 0) close(std::exchange(_held, -1));
  }

  /// With `holdPort`, the port stays this server's until it starts again.
  void Stop(bool holdPort = false) {
    if (!_server) return;
    SetStopping(true);
    _server->stop();
    _thread.join();
    _server.reset();
    if (holdPort) _held = HoldPort(_port);
  }

 private:
  void SetStopping(bool stopping) {
    const std::lock_guard lock(_mutex);
    _stopping = stopping;
    _released.notify_all();
  }

  /// Waits out the interval between two bytes of a trickle. Tells whether the trickle has ended.
  bool AwaitDrip(const std::string& path, std::chrono::milliseconds interval) {
    std::unique_lock lock(_mutex);
    return _released.wait_for(lock, interval,
                              [&] { return _stopping || !_trickling.contains(path); });
  }

  Route Admit(const Request& request) {
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    _released.wait(lock, [&] { return _stopping || !_stalled.contains(request.path); });
    if (_stalled.contains(request.path)) {
      return {.responder = [](const Request&) { return Reply{.body = "stopped"}; }, .cutOff = true};
    }
    return _routes[request.path];
  }

  void Answer(const httplib::Request& received, httplib::Response& response) {
    const Request request = Record(received);
    const Route route = Admit(request);
    const Reply reply = route.responder(request);
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (route.trickle) {
      response.set_content_provider(
          reply.body.size(), CONTENT_TYPE,
          [this, path = request.path, body = reply.body, interval = *route.trickle](
              std::size_t offset, std::size_t, auto& sink) {
            const bool ended = AwaitDrip(path, interval);
            return sink.write(body.data() + offset, ended ? body.size() - offset : 1);
          });
      return;
    }
    if (!route.cutOff) {
      response.set_content(reply.body, CONTENT_TYPE);
      return;
    }
    response.set_content_provider(reply.body.size(), CONTENT_TYPE,
                                  [body = reply.body](std::size_t, std::size_t, auto& sink) {
                                    sink.write(body.data(), body.size() / 2);
                                    return false;
                                  });
  }

  std::optional<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;
  /// The socket that keeps the port while the server is stopped, or -1.
  int _held = -1;

  // Guards what the server's threads share with the test, which is everything below.
  mutable std::mutex _mutex;
  std::condition_variable _released;
  std::map<std::string, Route> _routes;
  std::set<std::string> _stalled;
  std::set<std::string> _trickling;
  std::vector<Request> _requests;
  bool _stopping = false;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  // A proxy that the developer has set up would not find this server.
  setenv("no_proxy", HOST, 1);
  Start();
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string("http://") + HOST + ":" + std::to_string(_state->Port()) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body) {
  Respond(path, [body = std::move(body)](const Request&) { return Reply{.body = body}; });
}

void LoopbackServer::Fail(const std::string& path, int status) {
  Respond(path, [status](const Request&) { return Reply{.status = status}; });
}

void LoopbackServer::Respond(const std::string& path, Responder responder) {
  _state->SetRoute(path, {.responder = std::move(responder)});
}

void LoopbackServer::CutOff(const std::string& path, std::string body) {
  const auto responder = [body = std::move(body)](const Request&) { return Reply{.body = body}; };
  _state->SetRoute(path, {.responder = responder, .cutOff = true});
}

void LoopbackServer::Trickle(const std::string& path, std::string body,
                             std::chrono::milliseconds interval) {
  const auto responder = [body = std::move(body)](const Request&) { return Reply{.body = body}; };
  _state->SetTrickling(path, {.responder = responder, .trickle = interval});
}

void LoopbackServer::Stall(const std::string& path) { _state->SetStalled(path, true); }

void LoopbackServer::Release(const std::string& path) { _state->SetStalled(path, false); }

void LoopbackServer::Stop() { _state->Stop(/*holdPort=*/true); }

void LoopbackServer::Start() { _state->Start(); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const { return _state->Requests(); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
  std::vector<Request> requests = Requests();
  std::erase_if(requests, [&](const Request& request) { return request.path != path; });
  return requests;
}

}  // namespace Testing
