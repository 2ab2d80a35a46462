#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/saved_config.h"
#include "data/config/start_up_step.h"
#include "data/model/class_list.h"
#include "engine/locale/localization.h"
#include "engine/tasks/routines.h"
#include "engine/web/web_request.h"
#include "framework/commands/load_xmls_command.h"
#include "framework/services/service.h"

namespace Game::Core::Service::Configs {

class SettingsList;

/// Loads the game data and the localisation table. It completes when the game data has been read;
/// the table may follow later.
class IConfigsService : public IInitializableService {
 public:
  /// Whether the game data in use is new from the server and has yet to carry the game to its
  /// start menu. Its trial is on record, so the next start refuses it unless it is confirmed.
  virtual bool IsOnTrial() const = 0;
  /// Tells it that the game data in use has carried the game to its start menu. New game data
  /// from the server is saved only then, in place of the last that did so.
  virtual void ConfirmStarted() = 0;
  /// Whether the table is as this start leaves it: the local one is in, and the server's has been
  /// laid over it or given up.
  virtual bool IsTableSettled() const = 0;
};

/// Takes the first configuration that can be read: the server's, if the build settings ask for it,
/// it is new, it has not failed before and its trial can be recorded; then the saved copy; then the
/// build's. If none can, that is its error. It always reaches exactly one outcome. The build's
/// table is always beneath: the saved one is laid over it, and the server's over both, only with
/// the server's configuration. A table that would show the player nothing is passed over. Tables
/// are read and written on workers, so that no frame waits for them.
class ConfigsService : public IConfigsService, public StartUpStep {
 public:
  explicit ConfigsService(Data::ClassList classes,
                          Util::Progress::ProgressInspector* progress = nullptr);

  /// A configuration without a root object of this id counts as one that cannot be read.
  void RequireObject(std::string id) { _requiredObject = std::move(id); }

  void Init() override;

  bool IsOnTrial() const override { return _serverConfig == ServerConfig::OnTrial; }
  void ConfirmStarted() override;
  bool IsTableSettled() const override;

 private:
  using OnDocument = std::function<void(pugi::xml_document& merged)>;
  using OnFailure = void (ConfigsService::*)(const std::string& reason);

  /// Where the server's configuration stands in this run.
  enum class ServerConfig { Absent, OnTrial, Kept };
  /// Where the saved or the build's table stands.
  enum class LocalTable { NotAsked, OnItsWay, In };
  /// Where the server's table stands: `None` if it was not asked for or is not used.
  enum class ServerTable { None, OnItsWay, Taken };

  void SettleLeftoverTrial();
  void RequestServerList();
  void OnServerList(const Engine::WebReply& reply);
  std::string SavedVersion() const;
  bool IsWanted(const std::string& version) const;

  void LoadLocal();
  void FetchFromBuild(bool needsConfig, bool needsLocalization);
  void LoadFromBuild(const SettingsList& list, bool needsConfig, bool needsLocalization);
  bool NeedsBuildLocalization();
  Engine::Task<> TakeLocalTables(std::optional<std::string> build);
  void TakeLocalLocalizationIn();
  /// Gives nothing for a table that is passed over, and says why.
  static Engine::Task<std::optional<Engine::Localization::Laid>> LayTable(std::string csv);

  LoadXmlsCommand& PrepareDownload(std::vector<std::string> addresses, OnDocument onDone,
                                   OnFailure onFailure);
  void DownloadConfig(std::vector<std::string> addresses, OnDocument onDone, OnFailure onFailure);
  void TryServerConfig(pugi::xml_document& config, const std::string& version);
  void TakeBuildConfig(pugi::xml_document& config);
  void DownloadServerLocalization(std::string address);
  void TakeServerLocalization();
  Engine::Task<> LayServerTable(std::string csv);
  void SaveKept();
  Engine::Task<> SaveKeptWithTable(std::shared_ptr<pugi::xml_document> config);
  void DownloadBuildLocalization(std::string address);
  bool Parse(const pugi::xml_document& config);

  void FallBack(const std::string& reason);
  void Fail(const std::string& reason);
  void GoWithoutLocalization(const std::string& reason);

  Data::ClassList _classes;
  std::optional<std::string> _requiredObject;
  /// Only a remote source reads the saved copy and the record of a failed trial.
  std::shared_ptr<pugi::xml_document> _savedConfig;
  std::optional<std::string> _savedLocalization;
  std::optional<SavedConfig::TriedConfig> _failedTrial;

  ServerConfig _serverConfig = ServerConfig::Absent;
  /// The server's configuration, once its trial is on record.
  std::optional<SavedConfig::TriedConfig> _trial;
  /// While it is on trial, with its version, its trial on disk; once kept, until it is saved.
  std::shared_ptr<pugi::xml_document> _trialConfig;
  /// The server's table until it is laid, which waits for the server's configuration and the local
  /// table.
  std::optional<std::string> _serverLocalization;
  ServerTable _serverTable = ServerTable::None;
  LocalTable _localTable = LocalTable::NotAsked;

  std::vector<std::shared_ptr<LoadXmlsCommand>> _downloads;
  Engine::WebTransfer _serverLocalizationDownload;
  Engine::Routines _routines{"ConfigsService"};
};

}  // namespace Game::Core::Service::Configs
