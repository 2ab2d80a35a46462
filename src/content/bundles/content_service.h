#pragma once

#include <map>
#include <string>

#include "content/bundles/crash_log.h"
#include "engine/files/zip_archive.h"
#include "engine/tasks/future.h"
#include "engine/tasks/routines.h"
#include "framework/services/service.h"

namespace Engine {
struct WebReply;
}

namespace Game::Data::Content {
class ContentBundle;
class ContentFile;
}  // namespace Game::Data::Content

namespace Game::Core::Service {

/// Keeps content bundles on the device. A missing one is fetched once the server can be reached,
/// checked against its hash and unpacked, the last two off the main thread. A ready bundle is never
/// checked again, and never expires. One that the disk will not take is kept in memory for the
/// rest of the run, so a full disk does not stop the game.
class ContentService : public IInitializableService {
 public:
  using ContentBundle = Data::Content::ContentBundle;

  static constexpr int RELOAD_TRY_COUNT = 3;

  static std::string GetContentPersistencePath();
  static std::string getBundleLocalPath(const ContentBundle& bundle);

  void Init() override { OnCompletedEvent(*this); }

  /// Every step of a download leaves a line there, so that failures in the field can be traced.
  void SetCrashLog(ICrashLog& crashLog) { _crashLog = &crashLog; }

  bool IsBundleReady(const ContentBundle& bundle) const;

  /// The bytes of a file of a ready bundle. For a missing file it calls `error` and then throws,
  /// with an empty message.
  std::string ReadFile(const Data::Content::ContentFile& file,
                       const Engine::Handler<>& error = {}) const;

  /// Settles when the bundle is ready, or when its tries have run out. Requests for one folder
  /// share one download, which goes on whether or not anyone still waits for it.
  Engine::Future<> DownloadBundle(const ContentBundle& bundle);

 private:
  Engine::Task<> RunDownload(const ContentBundle* bundle, Engine::Future<> outcome);
  /// Tries until `due`, a reading of the web client's clock.
  Engine::Task<> DownloadBundle(const ContentBundle* bundle, int tryCount, double due);
  /// Waits until the server can be reached, and tells whether it could be before `due`.
  Engine::Task<bool> AwaitServer(double due);
  Engine::Task<> UnpackBundle(const ContentBundle* bundle, Engine::WebReply reply);
  void Trace(const std::string& line) const;

  Engine::Handle<ICrashLog> _crashLog;
  /// The downloads under way, by the name of the folder that they fill.
  std::map<std::string, Engine::Future<>> _downloadingBundleList;
  /// The bundles that could not be unpacked, by the same names.
  std::map<std::string, Engine::ZipArchive> _unstoredBundles;
  Engine::Routines _routines{"ContentService"};
};

}  // namespace Game::Core::Service
