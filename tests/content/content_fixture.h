#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/content_bundle.h"
#include "content/bundles/content_service.h"
#include "content/connectivity/internet_service.h"
#include "data/config/global_settings.h"
#include "engine/codec/digest.h"
#include "engine/scene/scenes.h"
#include "engine/web/web_request.h"
#include "framework/runtime/runtime_component.h"
#include "framework/runtime/runtime_service.h"
#include "support/game_data.h"
#include "support/loopback_server.h"
#include "support/test_app.h"
#include "support/zip_writer.h"

namespace Testing {

inline std::string HashOf(const std::string& archive) {
  return fmt::format("{:08x}", Engine::Crc32(archive));
}

/// An application with the content services, and a real server for them to talk to.
class ContentTest : public testing::Test {
 protected:
  ContentTest() {
    server.Serve("/ping.txt", "");
    StartServices(server.Url());
  }

  /// Quits and launches again. An empty address makes the build's own folder the server.
  void Relaunch(const std::string& serverUrl) {
    app.Relaunch();
    StartServices(serverUrl);
  }

  /// Quits and launches again, with requests timed by the test's clock.
  void RelaunchOnTheTestsClock() {
    app.Relaunch();
    Engine::SetWebClock(app.Clock());
    StartServices(server.Url());
  }

  /// Puts the archive on the server as "<id>.zip", and declares it in the game data.
  Game::Data::Content::ContentBundle& Publish(const std::string& id, const std::string& archive) {
    server.Serve("/content/" + id + ".zip", archive);
    return Declare(id, id + ".zip", HashOf(archive));
  }

  static Game::Data::Content::ContentBundle& Declare(const std::string& id, const std::string& path,
                                                     const std::string& hash) {
    LoadGameData(fmt::format(R"(<downloadable_content_bundle id="{}" path="{}" hash="{}"/>)", id,
                             path, hash));
    return Find<Game::Data::Content::ContentBundle>(id);
  }

  std::size_t Downloads(const std::string& id) const {
    return server.Requests("/content/" + id + ".zip").size();
  }

  /// Starts the task, and gives a future of its outcome.
  template <class T>
  Engine::Future<T> Start(Engine::Task<T> task) {
    const Engine::Future<T> outcome;
    _routines.Start(Settle(std::move(task), outcome));
    return outcome;
  }

  /// Runs the application until the future has settled; gives its value or throws its failure.
  template <class T>
  auto Await(const Engine::Future<T>& future) {
    EXPECT_TRUE(app.RunUntil([&] { return future.Settled(); }));
    return future.Get();
  }

  LoopbackServer server;
  TestApp app;
  Game::Core::RuntimeService* runtime = nullptr;
  Game::Core::Service::InternetService* internet = nullptr;
  Game::Core::Service::ContentService* content = nullptr;

 private:
  template <class T>
  static Engine::Task<> Settle(Engine::Task<T> task, Engine::Future<T> outcome) {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await task;
        outcome.Resolve();
      } else {
        outcome.Resolve(co_await task);
      }
    } catch (const std::exception&) {
      outcome.Fail(std::current_exception());
    }
  }

  void StartServices(const std::string& serverUrl) {
    using namespace Game::Core;
    Settings::GlobalSettingsDataLocalData settings;
    settings.serverUrl = serverUrl;
    settings.contentRemotePath = server.Url("/content/");
    Settings::GlobalSettings::Provide(settings);

    auto& services = ServiceLocator::Instance();
    runtime = &services.RegisterService<IRuntimeService>(std::make_unique<RuntimeService>());
    Engine::Scenes::Instance().Active().Add<RuntimeComponent>();
    internet = &services.RegisterService<Service::IInternetService>(
        std::make_unique<Service::InternetService>(*runtime));
    content = &services.RegisterService<Service::ContentService>(
        std::make_unique<Service::ContentService>());
  }

  Engine::Routines _routines{"ContentTest"};
};

}  // namespace Testing
