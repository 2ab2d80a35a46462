#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/start_up_step.h"
#include "data/model/class_list.h"
#include "engine/web/web_request.h"
#include "framework/commands/load_xmls_command.h"
#include "framework/services/service.h"

namespace Game::Core::Service::Configs {

class SettingsList;

/// Loads the game data and the localisation table. It completes when the game data has been read;
/// the table may follow later.
class IConfigsService : public IInitializableService {};

/// Takes the first configuration that can be read: the server's, if the build settings ask for it
/// and it is new; then the saved copy; then the build's. If none can, that is its error. It always
/// reaches exactly one outcome, and saves only what it has read successfully.
class ConfigsService : public IConfigsService, public StartUpStep {
 public:
  explicit ConfigsService(Data::ClassList classes,
                          Util::Progress::ProgressInspector* progress = nullptr);

  /// A configuration without a root object of this id counts as one that cannot be read.
  void RequireObject(std::string id) { _requiredObject = std::move(id); }

  void Init() override;

 private:
  using OnDocument = std::function<void(pugi::xml_document& merged)>;
  using OnFailure = void (ConfigsService::*)(const std::string& reason);

  void RequestServerList();
  void OnServerList(const Engine::WebReply& reply);
  std::string SavedVersion() const;

  void LoadLocal();
  void LoadFromBuild(const SettingsList& list, bool needsConfig, bool needsLocalization);

  LoadXmlsCommand& PrepareDownload(std::vector<std::string> addresses, OnDocument onDone,
                                   OnFailure onFailure);
  void DownloadConfig(std::vector<std::string> addresses, std::string version, OnFailure onFailure);
  void DownloadLocalization(std::string address);
  bool Parse(const pugi::xml_document& config);

  void FallBack(const std::string& reason);
  void Fail(const std::string& reason);
  void GoWithoutLocalization(const std::string& reason);

  Data::ClassList _classes;
  std::optional<std::string> _requiredObject;
  /// Only a remote source reads the saved copy.
  std::shared_ptr<pugi::xml_document> _savedConfig;
  std::optional<std::string> _savedLocalization;

  std::vector<std::shared_ptr<LoadXmlsCommand>> _downloads;
  Engine::WebTransfer _localizationDownload;
};

}  // namespace Game::Core::Service::Configs
