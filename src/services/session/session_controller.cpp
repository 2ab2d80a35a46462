/*
 * Sets up the session service and gives the game a way to make requests through it. The command
 * builds the service, attaches the error handlers, registers it with its command factory, and then
 * subscribes the reply handlers; the controller finds the registered service when first used.
 */
#include "services/session/session_controller.h"

#include "framework/services/service_locator.h"
#include "services/session/session_records.h"

namespace Game::Core::Service::Session {

ISessionService& SessionController::SessionService() {
  if (!_sessionServiceInstance) _sessionServiceInstance = &RequireService<ISessionService>();
  return *_sessionServiceInstance;
}

std::shared_ptr<ISessionCallback> SessionController::Auth() {
  return SessionService().SendRequest(std::make_shared<Data::Protocol::AuthRequest>());
}

SessionHandlers::SessionHandlers(Model::Model& /*model*/, SessionController& /*sessionController*/)
    : _sessionService(&RequireService<ISessionService>()) {}

void SessionHandlers::Init() {
  _sessionService->Subscribe<SessionCommandResponse>(
      [self = shared_from_this()](SessionCommandResponse& reply) {
        self->CmdResponseHandler(reply);
      });
}

void InitSessionCmd::Execute() {
  auto service = std::make_unique<SessionService>();
  // Handlers are added while the service is still owned here, as registration moves the pointer
  // away.
  service->EventSessionError().Add(_onSessionError);
  service->EventConnectionError().Add(_onConnectionError);
  ServiceLocator::Instance()
      .RegisterService<ISessionService>(std::move(service))
      .SetCommandFactory(std::make_unique<SessionCommandFactory>());
  // Must follow registration, because the constructor looks the service up.
  std::make_shared<SessionHandlers>(_model, _sessionController)->Init();
  Complete();
}

}  // namespace Game::Core::Service::Session
