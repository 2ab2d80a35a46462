#include "data/config/configs_service.h"

#include <utility>

#include "data/config/global_settings.h"
#include "data/config/saved_config.h"
#include "data/config/settings_list.h"
#include "data/model/game_data_manifest.h"
#include "data/serial/xml/xml_deserializer.h"
#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "framework/xml/xml_document.h"

namespace Game::Core::Service::Configs {
namespace {

using Settings::GlobalSettings;

/// The version of the build's own configuration, and of having no saved copy.
constexpr const char* BUILD_VERSION = "inited";
/// A server version that is downloaded whatever the saved copy has.
constexpr const char* FORCED_VERSION = "forced";

std::string BuildBase() {
  return Engine::FileUrl(Engine::AppInfo::Current().assetsPath / "Config") + '/';
}

bool HasRootObject(const pugi::xml_document& config, const std::string& id) {
  return config.document_element().find_child([&id](pugi::xml_node object) {
    return id == object.attribute("id").value() || id == object.child_value("id");
  });
}

bool ImportLocalization(const std::string& csv) {
  try {
    Engine::Localization::Current().Import(csv);
    return true;
  } catch (const std::runtime_error& error) {
    Engine::Log::Warning("A localisation table is passed over: {}", error.what());
    return false;
  }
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
  RequestServerList();
}

void ConfigsService::RequestServerList() {
  Engine::Send({.url = GlobalSettings::Instance().GetConfigsRemotePath() + SettingsList::FILE_NAME,
                .body = "",
                .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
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
    if (version && (version == FORCED_VERSION || version != SavedVersion())) {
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
  DownloadLocalization(std::move(localizationAddress));
  DownloadConfig(std::move(configAddresses), *version, &ConfigsService::FallBack);
}

std::string ConfigsService::SavedVersion() const {
  return _savedConfig ? _savedConfig->document_element().attribute("version").value()
                      : BUILD_VERSION;
}

void ConfigsService::LoadLocal() {
  const bool needsLocalization = !_savedLocalization || !ImportLocalization(*_savedLocalization);
  const auto savedConfig = std::exchange(_savedConfig, nullptr);
  const bool needsConfig = !savedConfig || !Parse(*savedConfig);
  if (savedConfig && needsConfig) SavedConfig::DiscardConfig();

  if (needsConfig || needsLocalization) {
    LoadXmlsCommand& download = PrepareDownload(
        {BuildBase() + SettingsList::FILE_NAME},
        [=, this](const pugi::xml_document& list) {
          LoadFromBuild({list.document_element(), BuildBase()}, needsConfig, needsLocalization);
        },
        needsConfig ? &ConfigsService::Fail : &ConfigsService::GoWithoutLocalization);
    if (needsConfig) Count(download);
    download.Execute();
  }
  if (!needsConfig) OnCompletedEvent(*this);
}

void ConfigsService::LoadFromBuild(const SettingsList& list, bool needsConfig,
                                   bool needsLocalization) {
  try {
    if (needsLocalization) DownloadLocalization(list.LocalizationAddress());
  } catch (const Serial::DataError& error) {
    GoWithoutLocalization(error.what());
  }
  try {
    if (needsConfig) DownloadConfig(list.ConfigAddresses(), BUILD_VERSION, &ConfigsService::Fail);
  } catch (const Serial::DataError& error) {
    Fail(error.what());
  }
}

LoadXmlsCommand& ConfigsService::PrepareDownload(std::vector<std::string> addresses,
                                                 OnDocument onDone, OnFailure onFailure) {
  LoadXmlsCommand& download = *_downloads.emplace_back(std::make_shared<LoadXmlsCommand>());
  download.Init(std::move(addresses));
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

void ConfigsService::DownloadConfig(std::vector<std::string> addresses, std::string version,
                                    OnFailure onFailure) {
  OnDocument onDone = [this, version = std::move(version), onFailure](pugi::xml_document& config) {
    if (!Parse(config)) {
      (this->*onFailure)("its game data has a mistake");
      return;
    }
    config.document_element().append_attribute("version") = version.c_str();
    SavedConfig::SaveConfig(config);
    OnCompletedEvent(*this);
  };
  LoadXmlsCommand& download = PrepareDownload(std::move(addresses), std::move(onDone), onFailure);
  Count(download);
  download.Execute();
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of the moved std::function.

void ConfigsService::DownloadLocalization(std::string address) {
  const auto onReply = [](const Engine::WebReply& reply) {
    if (reply.Succeeded() && ImportLocalization(reply.body)) {
      SavedConfig::SaveLocalization(reply.body);
    }
  };
  _localizationDownload = Engine::Send({.url = std::move(address)}, {this, onReply});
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
  _localizationDownload.Cancel();  // It belongs to the configuration that is given up.
  LoadLocal();
}

void ConfigsService::Fail(const std::string& reason) {
  Engine::Log::Error("The build's configuration cannot be loaded: {}", reason);
  OnErrorEvent(*this);
}

void ConfigsService::GoWithoutLocalization(const std::string& reason) {
  Engine::Log::Warning("The build's localisation table cannot be found: {}", reason);
}

}  // namespace Game::Core::Service::Configs
