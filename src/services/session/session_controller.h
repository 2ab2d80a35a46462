#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "framework/commands/command.h"
#include "rules/game/model.h"
#include "services/session/session_service.h"

namespace Game::Core::Service::Session {

/// Makes the game's requests to its server.
class SessionController {
 public:
  void Connect(Model::Model& model) { _model = &model; }
  /// Looked up on first use, as the controller is made before the service.
  ISessionService& SessionService();

  /// Asks for an anonymous session.
  std::shared_ptr<ISessionCallback> Auth();

 private:
  Model::Model* _model = nullptr;
  Engine::Handle<ISessionService> _sessionServiceInstance;
};

/// The place for what the game does with every reply, which at present is nothing.
class SessionHandlers : public std::enable_shared_from_this<SessionHandlers> {
 public:
  SessionHandlers(Model::Model& model, SessionController& sessionController);

  /// The subscription keeps the handlers, which must be shared, for as long as the service lives.
  void Init();

 private:
  void CmdResponseHandler(SessionCommandResponse& /*reply*/) {}

  ISessionService* _sessionService;
};

/// Builds and registers the session service, for a game that has a server; this one's start-up does
/// not run it. The service has still to be configured afterwards.
class InitSessionCmd : public AbstractCommand {
 public:
  InitSessionCmd(Model::Model& model, SessionController& sessionController,
                 Engine::Handler<const SessionException&> onSessionError,
                 Engine::Handler<const std::exception&> onConnectionError)
      : _model(model),
        _sessionController(sessionController),
        _onSessionError(std::move(onSessionError)),
        _onConnectionError(std::move(onConnectionError)) {}

  void Execute() override;

 private:
  Model::Model& _model;
  SessionController& _sessionController;
  Engine::Handler<const SessionException&> _onSessionError;
  Engine::Handler<const std::exception&> _onConnectionError;
};

}  // namespace Game::Core::Service::Session
