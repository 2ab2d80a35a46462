#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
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
  };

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
    }
    _released.notify_all();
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
  }

  void Stop() {
    if (!_server) return;
    SetStopping(true);
    _server->stop();
    _thread.join();
    _server.reset();
  }

 private:
  void SetStopping(bool stopping) {
    const std::lock_guard lock(_mutex);
    _stopping = stopping;
    _released.notify_all();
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

  // Guards what the server's threads share with the test, which is everything below.
  mutable std::mutex _mutex;
  std::condition_variable _released;
  std::map<std::string, Route> _routes;
  std::set<std::string> _stalled;
  std::vector<Request> _requests;
  bool _stopping = false;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  // A proxy that the developer has set up would not find this server.
  setenv("no_proxy", HOST, 1);
  Start();
}

LoopbackServer::~LoopbackServer() { Stop(); }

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

void LoopbackServer::Stall(const std::string& path) { _state->SetStalled(path, true); }

void LoopbackServer::Release(const std::string& path) { _state->SetStalled(path, false); }

void LoopbackServer::Stop() { _state->Stop(); }

void LoopbackServer::Start() { _state->Start(); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const { return _state->Requests(); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
  std::vector<Request> requests = Requests();
  std::erase_if(requests, [&](const Request& request) { return request.path != path; });
  return requests;
}

}  // namespace Testing
