#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/model/generated.h"
#include "rules/game/game_data.h"
#include "rules/user/user.h"
#include "services/session/session_packet.h"

namespace Game::Data::Protocol {

/// What the game asks of its server.
class Request : public Generated<Request>, public Core::Service::Session::ISessionPacket {
 public:
  static constexpr std::string_view CLASS_ID = "request";

 protected:
  Request() = default;
};

/// What the server answers.
class Response : public Generated<Response>, public Core::Service::Session::ISessionPacket {
 public:
  static constexpr std::string_view CLASS_ID = "response";

  /// Shows the response the request that it answers, before anyone else hears of it.
  virtual void PostUnmarshall(Request& /*request*/) {}

 protected:
  Response() = default;
};

/// Asks for a session.
class AuthRequest : public Generated<AuthRequest, Request> {
 public:
  static constexpr std::string_view CLASS_ID = "auth_request";
  static void Describe(Fields<AuthRequest>& fields) {
    fields.Key("uid", &AuthRequest::_uid).Key("auth", &AuthRequest::_auth);
  }

  const std::optional<std::string>& Uid() const { return _uid; }
  void SetUid(std::string uid) { _uid = std::move(uid); }
  const std::optional<std::string>& Auth() const { return _auth; }
  void SetAuth(std::string auth) { _auth = std::move(auth); }

 private:
  std::optional<std::string> _uid;
  std::optional<std::string> _auth;
};

/// Grants a session. Reading it merges the server's user into the application's.
class AuthResponse : public Generated<AuthResponse, Response> {
 public:
  static constexpr std::string_view CLASS_ID = "auth_response";
  static void Describe(Fields<AuthResponse>& fields) {
    fields.Key("sid", &AuthResponse::_sid).Key("user", &AuthResponse::_user);
  }

  const std::optional<std::string>& Sid() const { return _sid; }
  Data::User::User* User() const { return _user; }

 private:
  std::optional<std::string> _sid;
  Data::User::User* _user = nullptr;
};

/// A request made within a session.
class UserRequest : public Generated<UserRequest, Request> {
 public:
  static constexpr std::string_view CLASS_ID = "user_request";
  static void Describe(Fields<UserRequest>& fields) {
    fields.Key("uid", &UserRequest::_uid)
        .Key("auth", &UserRequest::_auth)
        .Key("sid", &UserRequest::_sid);
  }

  const std::optional<std::string>& Uid() const { return _uid; }
  void SetUid(std::string uid) { _uid = std::move(uid); }
  const std::optional<std::string>& Auth() const { return _auth; }
  void SetAuth(std::string auth) { _auth = std::move(auth); }
  const std::optional<std::string>& Sid() const { return _sid; }
  void SetSid(std::string sid) { _sid = std::move(sid); }

 protected:
  UserRequest() = default;

 private:
  std::optional<std::string> _uid;
  std::optional<std::string> _auth;
  std::optional<std::string> _sid;
};

/// A response that brings the user up to date, as it is read.
class UserResponse : public Generated<UserResponse, Response> {
 public:
  static constexpr std::string_view CLASS_ID = "user_response";
  static void Describe(Fields<UserResponse>& fields) { fields.Key("user", &UserResponse::_user); }

  Data::User::User* User() const { return _user; }

 protected:
  UserResponse() = default;

 private:
  Data::User::User* _user = nullptr;
};

/// A request about an object of the game data.
class StaticObjectRequest : public Generated<StaticObjectRequest, UserRequest> {
 public:
  static constexpr std::string_view CLASS_ID = "static_object_request";

 protected:
  StaticObjectRequest() = default;
};

/// The response to a request about an object of the game data.
class StaticObjectResponse : public Generated<StaticObjectResponse, UserResponse> {
 public:
  static constexpr std::string_view CLASS_ID = "static_object_response";

 protected:
  StaticObjectResponse() = default;
};

/// Logs the player into the game.
class RequestGameLogin : public Generated<RequestGameLogin, StaticObjectRequest> {
 public:
  static constexpr std::string_view CLASS_ID = "request_game_login";
  static void Describe(Fields<RequestGameLogin>& fields) {
    fields.Key("object", &RequestGameLogin::_object).Key("context", &RequestGameLogin::_context);
  }

  Common::GameData* Object() const { return _object; }
  void SetObject(Common::GameData* object) { _object = object; }
  OrderedMap<std::string, Value>& Context() { return _context; }
  /// An absent key is an exception.
  const Value& GetContext(const std::string& key) const { return _context.At(key); }

 private:
  Common::GameData* _object = nullptr;
  OrderedMap<std::string, Value> _context;
};

/// Asks for the player's present state.
class RequestGameUpdate : public Generated<RequestGameUpdate, StaticObjectRequest> {
 public:
  static constexpr std::string_view CLASS_ID = "request_game_update";
  static void Describe(Fields<RequestGameUpdate>& fields) {
    fields.Key("object", &RequestGameUpdate::_object);
  }

  Common::GameData* Object() const { return _object; }
  void SetObject(Common::GameData* object) { _object = object; }

 private:
  Common::GameData* _object = nullptr;
};

/// The answer to a login.
class ResponseGameLogin : public Generated<ResponseGameLogin, StaticObjectResponse> {
 public:
  static constexpr std::string_view CLASS_ID = "response_game_login";
  static void Describe(Fields<ResponseGameLogin>& fields) {
    fields.Key("friends", &ResponseGameLogin::_friends);
  }

  const std::vector<Data::User::BaseUser*>& Friends() const { return _friends; }

 private:
  std::vector<Data::User::BaseUser*> _friends;
};

/// The answer to an update.
class ResponseGameUpdate : public Generated<ResponseGameUpdate, StaticObjectResponse> {
 public:
  static constexpr std::string_view CLASS_ID = "response_game_update";
};

/// The server's account of why it could not answer. It is a record, and is never thrown.
class SessionException : public Generated<SessionException> {
 public:
  static constexpr std::string_view CLASS_ID = "session_exception";
  static void Describe(Fields<SessionException>& fields) {
    fields.Key("class", &SessionException::_class)
        .Key("message", &SessionException::_message)
        .Key("file", &SessionException::_file)
        .Key("code", &SessionException::_code)
        .Key("server_time", &SessionException::_serverTime)
        .Key("trace", &SessionException::_trace);
  }

  /// The server's own name for the kind of failure.
  const std::optional<std::string>& Class() const { return _class; }
  const std::optional<std::string>& Message() const { return _message; }
  const std::optional<std::string>& File() const { return _file; }
  int Code() const { return _code; }
  float ServerTime() const { return _serverTime; }
  const std::vector<std::optional<std::string>>& Trace() const { return _trace; }

 private:
  std::optional<std::string> _class;
  std::optional<std::string> _message;
  std::optional<std::string> _file;
  int _code = 0;
  float _serverTime = 0;
  std::vector<std::optional<std::string>> _trace;
};

/// The server does not accept the session.
class SessionIncorrectException : public Generated<SessionIncorrectException, SessionException> {
 public:
  static constexpr std::string_view CLASS_ID = "session_incorrect_exception";
};

}  // namespace Game::Data::Protocol
