#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "services/session/session_envelopes.h"

namespace Game::Core::Service::Session {

/// Where the sender of one request waits for its response.
class ISessionCallback {
 public:
  virtual ~ISessionCallback() = default;

  /// `onSuccess` is called once, with the request as a `T1` and the response as a `T2`, unless the
  /// reply has come already. `onError` is not called: failures go to the service's events.
  template <class T1, class T2>
  void Subscribe(Engine::Handler<T1&, T2&> onSuccess,
                 Engine::Handler<const SessionException&> onError = {}) {
    const auto typed = [onSuccess](ISessionPacket& request, ISessionPacket& response) {
      onSuccess(PacketAs<T1>(request), PacketAs<T2>(response));
    };
    AddListener({.onSuccess = typed, .onError = std::move(onError)});
  }

  /// Has no effect: a listener stays until the reply comes, or its handler's owner goes.
  template <class T1, class T2>
  void Unsubscribe(const Engine::Handler<T1&, T2&>& /*onSuccess*/,
                   const Engine::Handler<const SessionException&>& /*onError*/ = {}) {}

 protected:
  struct Listener {
    Engine::Handler<ISessionPacket&, ISessionPacket&> onSuccess;
    Engine::Handler<const SessionException&> onError;
  };

  virtual void AddListener(Listener listener) = 0;
};

/// One command, its listeners and, in the end, its reply.
class SessionCallback : public ISessionCallback {
 public:
  explicit SessionCallback(std::shared_ptr<ISessionCommand> command)
      : _command(std::move(command)) {}

  ISessionCommand& Command() const { return *_command; }
  /// Null until the reply has come. The reply lives as long as its callback, or its handling.
  ISessionReply* Response() const { return _response.get(); }

  /// Calls the listeners in the order they subscribed, and forgets them.
  void PackedReceived(std::shared_ptr<ISessionReply> reply);

 private:
  void AddListener(Listener listener) override { _listeners.push_back(std::move(listener)); }

  std::shared_ptr<ISessionCommand> _command;
  std::shared_ptr<ISessionReply> _response;
  std::vector<Listener> _listeners;
};

/// The handlers of incoming packets, by the packets' class.
class SessionPacketHandlers {
 public:
  /// The handlers of one class.
  class IListener {
   public:
    virtual ~IListener() = default;
    /// A packet that is not of the class, or of one derived from it, is ignored.
    virtual void Receive(ISessionPacket& packet) const = 0;
  };

  /// Once `T` has been subscribed to as a base, its handlers also get packets of derived classes,
  /// after those classes' own handlers.
  template <class T>
  void Subscribe(Engine::Handler<T&> handler, bool isBase) {
    auto& listener = _handlers[typeid(T)];
    if (!listener) listener = std::make_unique<Listener<T>>();
    static_cast<Listener<T>&>(*listener).Received.Add(std::move(handler));
    if (isBase) AddBaseType(typeid(T));
  }

  template <class T>
  void Unsubscribe(const Engine::Handler<T&>& handler) {
    if (auto* listener = GetEvent(typeid(T))) {
      static_cast<Listener<T>*>(listener)->Received.Remove(handler);
    }
  }

  /// The listener of exactly that class, or null.
  IListener* GetEvent(std::type_index type) const;
  void Clear() { _handlers.clear(); }

  void PacketReceived(ISessionPacket& packet) const;

 private:
  template <class T>
  class Listener : public IListener {
   public:
    Engine::Event<T&> Received;

    void Receive(ISessionPacket& packet) const override {
      if (auto* typed = dynamic_cast<T*>(&packet)) Received(*typed);
    }
  };

  void AddBaseType(std::type_index type);

  std::map<std::type_index, std::unique_ptr<IListener>> _handlers;
  std::vector<std::type_index> _baseTypes;
};

}  // namespace Game::Core::Service::Session
