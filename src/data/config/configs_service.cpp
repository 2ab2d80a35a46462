#include "data/config/configs_service.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <utility>

#include "data/config/global_settings.h"
#include "data/config/saved_config.h"
#include "data/config/settings_list.h"
#include "data/model/game_data_manifest.h"
#include "data/serial/xml/xml_deserializer.h"
#include "data/serial/xml/xml_util.h"
#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "engine/device/system_language.h"
#include "engine/files/files.h"
#include "engine/locale/localization.h"
#include "framework/xml/xml_document.h"

namespace Game::Core::Service::Configs {
namespace {

using Settings::GlobalSettings;

/// The version of the build's own configuration, and of having no saved copy.
constexpr const char* BUILD_VERSION = "inited";
/// A server version that is downloaded whatever the saved copy has.
constexpr const char* FORCED_VERSION = "forced";

std::filesystem::path BuildFolder() { return Engine::AppInfo::Current().assetsPath / "Config"; }

std::string BuildBase() { return Engine::FileUrl(BuildFolder()) + '/'; }

/// The settings list names a handful of files.
constexpr std::size_t MAX_LIST_BYTES = std::size_t{64} << 10U;
/// Each file of game data. The build's come to tens of kilobytes in all.
constexpr std::size_t MAX_CONFIG_FILE_BYTES = std::size_t{8} << 20U;
/// A table of every text in a few languages. The build's is a few kilobytes: this leaves room for
/// hundreds of times as many texts, and keeps what is read and saved again within a few megabytes.
constexpr std::size_t MAX_TABLE_BYTES = std::size_t{4} << 20U;

/// How long a request that the start waits for may take: what is left of the start's one deadline,
/// past which it does without what was asked for.
double Deadline() { return StartUpDeadline::Timeout(); }

/// The build's list as it is on disk, if it can be read and names what is needed. A list that
/// cannot is left to a download, which tells what is wrong with it as any other file's would.
std::optional<pugi::xml_document> ReadBuildList(bool needsConfig, bool needsLocalization) {
  try {
    pugi::xml_document document =
        Util::ParseXml(Engine::ReadFile(BuildFolder() / SettingsList::FILE_NAME));
    const SettingsList list(document.document_element(), BuildBase());
    if (needsConfig) list.ConfigAddresses();
    if (needsLocalization) list.LocalizationAddress();
    return document;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

bool HasRootObject(const pugi::xml_document& config, const std::string& id) {
  return config.document_element().find_child([&id](pugi::xml_node object) {
    return Util::XmlExtensions::IsElement(object) &&
           Util::XmlExtensions::RootObjectId(object) == id;
  });
}

}  // namespace

ConfigsService::ConfigsService(Data::ClassList classes, Util::Progress::ProgressInspector* progress)
    : StartUpStep("ConfigsService", progress), _classes(std::move(classes)) {}

void ConfigsService::Init() {
  if (GlobalSettings::Instance().GetSource() == Settings::ConfigSourceData::Local) {
    ReportOwnProgress(1);
    LoadLocal();
    return;
  }
  _savedConfig = SavedConfig::LoadConfig();
  _savedLocalization = SavedConfig::LoadLocalization();
  _failedTrial = SavedConfig::LoadTrial();
  SettleLeftoverTrial();
  RequestServerList();
}

/// A trial record of a configuration that is on record as having started the game is left over
/// from that start, and names no failure. It is cleaned up once the folder lets it be.
void ConfigsService::SettleLeftoverTrial() {
  const auto started = SavedConfig::LoadStarted();
  if (!started) return;
  if (started == _failedTrial) {
    Engine::Log::Info(
        "The server's configuration {} started the game before; the record of its trial was left "
        "over",
        started->version);
    _failedTrial.reset();
    if (!SavedConfig::DiscardTrial()) return;
  }
  SavedConfig::ForgetStarted();
}

bool ConfigsService::IsTableSettled() const {
  return _localTable == LocalTable::In &&
         (_serverConfig == ServerConfig::Absent || _serverTable != ServerTable::OnItsWay);
}

void ConfigsService::ConfirmStarted() {
  if (_serverConfig != ServerConfig::OnTrial) return;
  _serverConfig = ServerConfig::Kept;
  if (!SavedConfig::DiscardTrial()) {
    // Left alone, the record would make the next start take it for a configuration that failed.
    Engine::Log::Warning(
        "The record of the trial of the server's configuration {} cannot be discarded, so that it "
        "started the game is recorded apart",
        _trial->version);
    SavedConfig::RecordStarted(*_trial);
  }
  SaveKept();
}

/// Saves the kept configuration once its table is settled, and the texts shown with it first: a
/// saved configuration is never without them. If the game ends before, the next start fetches both
/// again.
void ConfigsService::SaveKept() {
  if (_serverConfig != ServerConfig::Kept || !_trialConfig ||
      _serverTable == ServerTable::OnItsWay) {
    return;
  }
  auto config = std::exchange(_trialConfig, nullptr);
  if (_serverTable == ServerTable::Taken) {
    _routines.Start(SaveKeptWithTable(std::move(config)));
    return;
  }
  SavedConfig::SaveConfig(*config);
}

Engine::Task<> ConfigsService::SaveKeptWithTable(std::shared_ptr<pugi::xml_document> config) {
  auto saving = SavedConfig::SaveLocalization(Engine::Localization::Current().ExportLater());
  const bool saved = co_await saving;
  if (saved) SavedConfig::SaveConfig(*config);
}

void ConfigsService::RequestServerList() {
  Engine::Send({.url = GlobalSettings::Instance().GetConfigsRemotePath() + SettingsList::FILE_NAME,
                .body = "",
                .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                .timeout = Deadline(),
                .maxReplyBytes = MAX_LIST_BYTES,
                .onProgress = {this, &ConfigsService::ReportOwnProgress}},
               {this, &ConfigsService::OnServerList});
}

void ConfigsService::OnServerList(const Engine::WebReply& reply) {
  ReportOwnProgress(1);
  std::optional<std::string> version;
  std::vector<std::string> configAddresses;
  std::string localizationAddress;
  try {
    if (!reply.Succeeded()) throw std::runtime_error(reply.error);
    const pugi::xml_document document = Util::ParseXml(reply.body);
    const SettingsList list(document.document_element(),
                            GlobalSettings::Instance().GetConfigsRemotePath());
    version = list.Version();
    if (version && IsWanted(*version)) {
      // Both are checked before either is fetched, so that a malformed list starts nothing.
      configAddresses = list.ConfigAddresses();
      localizationAddress = list.LocalizationAddress();
    }
  } catch (const std::runtime_error& error) {
    FallBack(error.what());
    return;
  }

  if (configAddresses.empty()) {
    LoadLocal();
    return;
  }
  DownloadServerLocalization(std::move(localizationAddress));
  DownloadConfig(
      std::move(configAddresses),
      [this, version = *version](pugi::xml_document& config) { TryServerConfig(config, version); },
      &ConfigsService::FallBack);
}

std::string ConfigsService::SavedVersion() const {
  return _savedConfig ? _savedConfig->document_element().attribute("version").value()
                      : BUILD_VERSION;
}

bool ConfigsService::IsWanted(const std::string& version) const {
  // What a forced configuration is only shows in its files.
  if (version == FORCED_VERSION) return true;
  if (version == SavedVersion()) return false;
  if (_failedTrial && _failedTrial->version == version) {
    Engine::Log::Info("The server's configuration {} is not fetched: it failed to start the game",
                      version);
    return false;
  }
  return true;
}

void ConfigsService::LoadLocal() {
  const bool needsLocalization = NeedsBuildLocalization();
  const auto savedConfig = std::exchange(_savedConfig, nullptr);
  const bool needsConfig = !savedConfig || !Parse(*savedConfig);
  if (savedConfig && needsConfig) SavedConfig::DiscardConfig();

  if (needsConfig || needsLocalization) FetchFromBuild(needsConfig, needsLocalization);
  if (!needsConfig) OnCompletedEvent(*this);
}

void ConfigsService::FetchFromBuild(bool needsConfig, bool needsLocalization) {
  // Read at once, so that the files it names are asked for in this frame rather than the next.
  if (const auto list = ReadBuildList(needsConfig, needsLocalization)) {
    LoadFromBuild({list->document_element(), BuildBase()}, needsConfig, needsLocalization);
    return;
  }
  LoadXmlsCommand& download = PrepareDownload(
      {BuildBase() + SettingsList::FILE_NAME},
      [=, this](const pugi::xml_document& list) {
        LoadFromBuild({list.document_element(), BuildBase()}, needsConfig, needsLocalization);
      },
      needsConfig ? &ConfigsService::Fail : &ConfigsService::GoWithoutLocalization);
  if (needsConfig) Count(download);
  download.Execute();
}

void ConfigsService::LoadFromBuild(const SettingsList& list, bool needsConfig,
                                   bool needsLocalization) {
  try {
    if (needsLocalization) DownloadBuildLocalization(list.LocalizationAddress());
  } catch (const Serial::DataError& error) {
    GoWithoutLocalization(error.what());
  }
  try {
    if (needsConfig) {
      DownloadConfig(
          list.ConfigAddresses(), [this](pugi::xml_document& config) { TakeBuildConfig(config); },
          &ConfigsService::Fail);
    }
  } catch (const Serial::DataError& error) {
    Fail(error.what());
  }
}

/// Tells whether the build's table has yet to be asked for, which is beneath the saved one.
bool ConfigsService::NeedsBuildLocalization() {
  if (_localTable != LocalTable::NotAsked) return false;
  _localTable = LocalTable::OnItsWay;
  return true;
}

/// Lays the build's table and the saved one over it. The saved one is healed when it is of no use
/// or lacks texts that the build has, as it would be if it were cut short: what is shown is saved
/// in its place.
Engine::Task<> ConfigsService::TakeLocalTables(std::optional<std::string> build) {
  bool buildIn = false;
  if (build) {
    auto laying = LayTable(std::move(*build));
    const auto laid = co_await laying;
    buildIn = laid.has_value();
  }
  bool heal = buildIn;
  if (auto saved = std::exchange(_savedLocalization, std::nullopt)) {
    auto laying = LayTable(std::move(*saved));
    const auto laid = co_await laying;
    heal = buildIn && (!laid || laid->lacksKnownTerms);
    if (laid && heal) {
      Engine::Log::Warning(
          "The saved localisation table lacks texts of the build's, and is mended");
    }
  }
  // On disk before the server's table can be saved over it.
  if (heal) {
    auto saving = SavedConfig::SaveLocalization(Engine::Localization::Current().ExportLater());
    co_await saving;
  }
  TakeLocalLocalizationIn();
}

Engine::Task<std::optional<Engine::Localization::Laid>> ConfigsService::LayTable(std::string csv) {
  try {
    auto laying = Engine::Localization::Current().ImportInBackground(
        std::move(csv), std::string(Engine::LanguageName(Engine::CurrentSystemLanguage())));
    const Engine::Localization::Laid laid = co_await laying;
    co_return laid;
  } catch (const std::runtime_error& error) {
    Engine::Log::Warning("A localisation table is passed over: {}", error.what());
  }
  co_return std::nullopt;
}

LoadXmlsCommand& ConfigsService::PrepareDownload(std::vector<std::string> addresses,
                                                 OnDocument onDone, OnFailure onFailure) {
  LoadXmlsCommand& download = *_downloads.emplace_back(std::make_shared<LoadXmlsCommand>());
  download.Init(std::move(addresses));
  download.SetTimeout(Deadline());
  download.SetMaxFileBytes(MAX_CONFIG_FILE_BYTES);
  download.OnCompletedEvent.Add(this, [onDone = std::move(onDone)](ICommand& command) {
    // Taken out of the command, which stays, so that a large document does not.
    pugi::xml_document merged = std::move(*command.GetData<pugi::xml_document>());
    onDone(merged);
  });
  download.OnErrorEvent.Add(this, [this, onFailure](ICommand&, const std::string& reason) {
    (this->*onFailure)(reason);
  });
  return download;
}

void ConfigsService::DownloadConfig(std::vector<std::string> addresses, OnDocument onDone,
                                    OnFailure onFailure) {
  LoadXmlsCommand& download = PrepareDownload(std::move(addresses), std::move(onDone), onFailure);
  // Once merged, an object no longer knows the file and line it came from.
  download.SetCheck(&Util::XmlExtensions::RequireRootObjectIds);
  Count(download);
  download.Execute();
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of the moved std::function.

void ConfigsService::TryServerConfig(pugi::xml_document& config, const std::string& version) {
  const SavedConfig::TriedConfig tried{.version = version,
                                       .checksum = SavedConfig::ChecksumOf(config)};
  if (tried == _failedTrial) {
    FallBack("it failed to start the game before");
    return;
  }
  // On disk before it is read, so that even a start that dies of it leaves it refused. Without
  // the record such a start could not be told from the next, which would fail the same way.
  if (!SavedConfig::SaveTrial(tried)) {
    FallBack("its trial cannot be recorded, so it waits for a later start");
    return;
  }
  if (!Parse(config)) {
    // Files that cannot be read are like files that cannot be downloaded: the server may mend
    // them under the same version, so they are tried again at the next start.
    if (_failedTrial) {
      SavedConfig::SaveTrial(*_failedTrial);
    } else {
      SavedConfig::DiscardTrial();
    }
    FallBack("its game data has a mistake");
    return;
  }
  config.document_element().append_attribute("version") = version.c_str();
  _trial = tried;
  _trialConfig = std::make_shared<pugi::xml_document>(std::move(config));
  _serverConfig = ServerConfig::OnTrial;
  // Shown while the server's table is on its way, and under it once it is there.
  if (NeedsBuildLocalization()) FetchFromBuild(/*needsConfig=*/false, /*needsLocalization=*/true);
  TakeServerLocalization();
  OnCompletedEvent(*this);
}

void ConfigsService::TakeBuildConfig(pugi::xml_document& config) {
  if (!Parse(config)) {
    Fail("its game data has a mistake");
    return;
  }
  config.document_element().append_attribute("version") = BUILD_VERSION;
  SavedConfig::SaveConfig(config);
  OnCompletedEvent(*this);
}

void ConfigsService::DownloadServerLocalization(std::string address) {
  const auto onReply = [this](const Engine::WebReply& reply) {
    if (!reply.Succeeded()) {
      Engine::Log::Warning("The server's localisation table is not used: {}", reply.error);
      _serverTable = ServerTable::None;
      SaveKept();
      return;
    }
    _serverLocalization = reply.body;
    TakeServerLocalization();
  };
  _serverTable = ServerTable::OnItsWay;
  _serverLocalizationDownload = Engine::Send(
      {.url = std::move(address), .timeout = Deadline(), .maxReplyBytes = MAX_TABLE_BYTES},
      {this, onReply});
}

/// Lays the server's table over the local one once it, the server's configuration and the local
/// table are all there.
void ConfigsService::TakeServerLocalization() {
  if (!_serverLocalization || _serverConfig == ServerConfig::Absent ||
      _localTable != LocalTable::In) {
    return;
  }
  _routines.Start(LayServerTable(*std::exchange(_serverLocalization, std::nullopt)));
}

Engine::Task<> ConfigsService::LayServerTable(std::string csv) {
  auto laying = LayTable(std::move(csv));
  const auto laid = co_await laying;
  _serverTable = laid ? ServerTable::Taken : ServerTable::None;
  SaveKept();
}

void ConfigsService::DownloadBuildLocalization(std::string address) {
  const auto onReply = [this](const Engine::WebReply& reply) {
    if (!reply.Succeeded()) {
      Engine::Log::Warning("The build's localisation table cannot be read: {}", reply.error);
    }
    _routines.Start(TakeLocalTables(reply.Succeeded() ? std::optional(reply.body) : std::nullopt));
  };
  Engine::Send({.url = std::move(address), .timeout = Deadline(), .maxReplyBytes = MAX_TABLE_BYTES},
               {this, onReply});
}

void ConfigsService::TakeLocalLocalizationIn() {
  _localTable = LocalTable::In;
  TakeServerLocalization();
}

bool ConfigsService::Parse(const pugi::xml_document& config) {
  auto& manifest = Data::GameDataManifest::Manifest();
  Serial::Xml::XMLDeserializer reader;
  manifest.Attach(reader);
  try {
    if (_requiredObject && !HasRootObject(config, *_requiredObject)) {
      throw Serial::DataError(fmt::format("It has no object \"{}\"", *_requiredObject));
    }
    manifest.Init(_classes);
    reader.Deserialize(config, manifest.Document());
    return true;
  } catch (const std::exception& error) {
    Engine::Log::Warning("A configuration is passed over: {}", error.what());
    return false;
  }
}

void ConfigsService::FallBack(const std::string& reason) {
  Engine::Log::Warning("The server's configuration is not used: {}", reason);
  // Its table goes with it.
  _serverLocalizationDownload.Cancel();
  _serverLocalization.reset();
  LoadLocal();
}

void ConfigsService::Fail(const std::string& reason) {
  Engine::Log::Error("The build's configuration cannot be loaded: {}", reason);
  OnErrorEvent(*this);
}

void ConfigsService::GoWithoutLocalization(const std::string& reason) {
  Engine::Log::Warning("The build's localisation table cannot be found: {}", reason);
  _routines.Start(TakeLocalTables(std::nullopt));
}

}  // namespace Game::Core::Service::Configs
