/*
 * Downloads content bundles, checks and unpacks them, and reads files out of them. A request
 * becomes a routine that gets a few tries under one shared deadline; each try waits for the
 * server, fetches the archive and has it summed, stored and unpacked in the background. A bundle
 * that the disk refuses goes into a map in memory, which the readiness check and the file reads
 * consult before the folder. Both maps are keyed by the bundle's local path name.
 */
#include "content/bundles/content_service.h"

#include <fmt/core.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "content/bundles/bundle_folder.h"
#include "content/bundles/bundle_paths.h"
#include "content/bundles/content_bundle.h"
#include "content/connectivity/internet_service.h"
#include "data/config/global_settings.h"
#include "engine/codec/digest.h"
#include "engine/core/app_info.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/tasks/background.h"
#include "engine/web/web_request.h"
#include "framework/services/service_locator.h"

namespace Game::Core::Service {
namespace {

using Bytes = std::shared_ptr<const std::string>;

/// A bundle holds the pictures of a few levels: a few hundred kilobytes each as shipped.
constexpr std::size_t MAX_BUNDLE_BYTES = std::size_t{64} << 20U;

/// As bundles declare it.
Engine::Future<std::string> Checksum(const Bytes& archive) {
  // Eight lowercase digits with leading zeros, so a sum of 0xBEEF gives "0000beef". The declared
  // hash is compared as text, so its case and zeros matter. The closure shares the archive and so
  // keeps it alive.
  return Engine::InBackground([archive] { return fmt::format("{:08x}", Engine::Crc32(*archive)); });
}

/// Gives what went wrong if the disk refuses. Any other failure is an exception.
template <class Write>
Engine::Future<std::optional<std::string>> TryOnDisk(const Write& write) {
  return Engine::InBackground([write]() -> std::optional<std::string> {
    try {
      write();
      return std::nullopt;
    } catch (const std::system_error& error) {
      // Another kind of system error fails the try; only a refusal lets the bundle be kept in
      // memory instead.
      if (!Engine::IsDiskRefusal(error.code())) throw;
      return error.what();
    }
  });
}

/// Resolves `reached` once the server can be reached.
Engine::Task<> ResolveOnConnect(Engine::Future<> reached) {
  auto connecting = RequireService<IInternetService>().WaitForConnect();
  co_await connecting;
  reached.Resolve();
}

}  // namespace

std::string ContentService::GetContentPersistencePath() {
  return (Engine::AppInfo::Current().persistentDataPath / "content/").string();
}

// The content root ends in "/" already.
std::string ContentService::getBundleLocalPath(const ContentBundle& bundle) {
  return GetContentPersistencePath() + bundle.GetLocalPathName();
}

bool ContentService::IsBundleReady(const ContentBundle& bundle) const {
  return _unstoredBundles.contains(bundle.GetLocalPathName()) ||
         BundleFolder(getBundleLocalPath(bundle)).IsReady();
}

std::string ContentService::ReadFile(const Data::Content::ContentFile& file,
                                     const Engine::Handler<>& error) const {
  if (const auto unstored = _unstoredBundles.find(file.RequireBundle().GetLocalPathName());
      unstored != _unstoredBundles.end()) {
    // Takes detours out of the path, so "a/../b.png" is looked up as "b.png". A name that the
    // archive lacks falls through to the folder.
    const auto name = std::filesystem::path(file.Path().value_or("")).lexically_normal().string();
    if (unstored->second.Contains(name)) return unstored->second.Read(name);
  }

  const std::string folder = getBundleLocalPath(file.RequireBundle());
  const std::string path = PathInside(folder, file.Path().value_or(""));
  if (!std::filesystem::is_regular_file(path)) {
    error();
    throw std::runtime_error("");
  }
  if (!BundleFolder(folder).MarkAccessed()) {
    Engine::Log::Debug("Cannot mark {} as accessed", folder);
  }
  return Engine::ReadFile(path);
}

Engine::Future<> ContentService::DownloadBundle(const ContentBundle& bundle) {
  const std::string name = bundle.GetLocalPathName();
  if (const auto running = _downloadingBundleList.find(name);
      running != _downloadingBundleList.end()) {
    return running->second;
  }

  Engine::Future<> outcome;
  if (IsBundleReady(bundle)) {
    outcome.Resolve();
  } else {
    // Entered before the routine starts, so the erase at its end finds the entry however soon that
    // comes. The routine holds the bundle's address, so the bundle must outlive the download.
    _downloadingBundleList.emplace(name, outcome);
    _routines.Start(RunDownload(&bundle, outcome));
  }
  return outcome;
}

Engine::Task<> ContentService::RunDownload(const ContentBundle* bundle, Engine::Future<> outcome) {
  const std::string name = bundle->GetLocalPathName();
  // Someone may be waiting for it, so from the request on, the waits for the server and the tries
  // have so long in all.
  const double due =
      Engine::WebClock().Monotonic() + Settings::GlobalSettings::DataLocal().contentDeadline;
  try {
    co_await DownloadBundle(bundle, RELOAD_TRY_COUNT, due);
    outcome.Resolve();
  } catch (const std::exception&) {
    // The failure reaches the waiters through the future. The entry is then erased, so a later
    // request starts afresh with a new deadline.
    outcome.Fail(std::current_exception());
  }
  _downloadingBundleList.erase(name);
}

Engine::Task<> ContentService::DownloadBundle(const ContentBundle* bundle, int tryCount,
                                              double due) {
  // With three tries, the failures log 2, 1 and 0 tries left, as the count drops before the body
  // runs.
  while (tryCount-- > 0) {
    auto connecting = AwaitServer(due);
    if (!co_await connecting) {
      const std::string message = fmt::format(
          "Download given up, reason: the server could not be reached within {} s of the request",
          Settings::GlobalSettings::DataLocal().contentDeadline);
      Trace(message);
      Engine::Log::Warning("{}", message);
      // Thrown outside the inner `try`, so it ends the download at once, whatever tries are left.
      throw std::runtime_error("The download took too long");
    }
    const double now = Engine::WebClock().Monotonic();
    // The server may be reached just as the time runs out, which would leave a timeout of zero or
    // less.
    if (now >= due) break;
    try {
      // A fetch may use all the time left: if 60 s were allowed and 45 have passed, it gets 15.
      const Engine::WebRequest request{
          .url = bundle->Url(), .timeout = due - now, .maxReplyBytes = MAX_BUNDLE_BYTES};
      Trace("Downloading: " + request.url);
      auto fetching = Engine::Fetch(request);
      Engine::WebReply reply = co_await fetching;
      auto unpacking = UnpackBundle(bundle, std::move(reply));
      co_await unpacking;
      co_return;
    } catch (const std::exception& error) {
      const std::string message =
          fmt::format("Download failed (try left: {}), reason: {}", tryCount, error.what());
      Trace(message);
      Engine::Log::Error("{}", message);
    }
  }
  if (Engine::WebClock().Monotonic() >= due) throw std::runtime_error("The download took too long");
  throw std::runtime_error("Try number exceeded");
}

// Races a routine that waits for the server against the clock, as that wait has no time limit of
// its own.
Engine::Task<bool> ContentService::AwaitServer(double due) {
  const Engine::Future<> reached;
  const Engine::Routine waiting = _routines.Start(ResolveOnConnect(reached));
  auto reachedOrDue = Engine::Wait(Engine::Phase::Tasks, [reached, due] {
    const double left = due - Engine::WebClock().Monotonic();
    if (reached.Settled() || left <= 0) return true;
    // A paused loop sleeps until it is woken.
    Engine::Frame::WakeWithin(left);
    return false;
  });
  co_await reachedOrDue;
  // If the deadline came first, the routine would otherwise go on waiting with no one left to use
  // its result.
  waiting.Stop();
  co_return reached.Settled();
}

Engine::Task<> ContentService::UnpackBundle(const ContentBundle* bundle, Engine::WebReply reply) {
  // A transfer that broke off goes on, and fails at the checksum.
  if (reply.IsHttpError()) {
    throw std::runtime_error("error while initializing streaming asset by path: " + reply.url);
  }
  Trace(fmt::format("Downloaded bytes: {}", reply.body.size()));
  Trace(fmt::format("Error: {}", reply.error));
  Trace(fmt::format("ResponseCode: {}", reply.status));
  Trace(fmt::format("Timeout: {}", reply.timeout));
  Trace(fmt::format("DownloadProgress: {}", reply.progress));
  Trace(fmt::format("DownloadHandlerSize: {}", reply.body.size()));

  // Each bundle has its own folder under "tmp", so downloads that run side by side do not
  // overwrite each other's archive.
  const std::string file =
      fmt::format("{}tmp/{}/tmp.zip", GetContentPersistencePath(), bundle->GetLocalPathName());
  const Bytes archive = std::make_shared<const std::string>(std::move(reply.body));
  // Both jobs start before either is awaited, so they can overlap. They only read the shared
  // archive, so it needs no lock.
  const auto summing = Checksum(archive);
  const auto storing = TryOnDisk([file, archive] { Engine::WriteFile(file, *archive); });
  auto refusal = co_await storing;
  const std::string checksum = co_await summing;
  Trace(fmt::format("fileInfo exists: {}", refusal ? "False" : "True"));
  Trace(fmt::format("fileInfo length: {}", refusal ? 0 : archive->size()));
  Trace(fmt::format("Hash for {}: {}", file, checksum));

  // Nothing is unpacked or kept in memory before this check. A bundle that declares no hash fails
  // it too, as an empty optional equals no string.
  if (checksum != bundle->Hash()) {
    std::string message =
        fmt::format("Invalid hash for {}: {} ({})", file, checksum, bundle->Hash().value_or(""));
    // What was received is checked all the same; the line says why it may be short.
    if (reply.IsNetworkError())
      message += fmt::format(", as the transfer broke off: {}", reply.error);
    Trace(message);
    throw std::runtime_error(message);
  }
  // Unpacking needs the stored file, so it is skipped if the write was refused. A refusal in
  // either step leads to the branch below, which opens the archive still held in memory, and the
  // try counts as a success.
  if (!refusal) {
    const BundleFolder folder(getBundleLocalPath(*bundle));
    const auto unpacking = TryOnDisk([file, folder] { folder.Unpack(file); });
    refusal = co_await unpacking;
  }
  if (refusal) {
    Engine::Log::Warning("A bundle is kept in memory: {}", *refusal);
    _unstoredBundles.emplace(bundle->GetLocalPathName(), BundleFolder::OpenArchive(*archive));
  }
}

void ContentService::Trace(const std::string& line) const {
  if (_crashLog) _crashLog->CrashlyticsLog(line);
}

}  // namespace Game::Core::Service
