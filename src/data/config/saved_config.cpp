#include "data/config/saved_config.h"

#include <filesystem>
#include <sstream>

#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "framework/xml/xml_document.h"

namespace Game::Core::Service::Configs::SavedConfig {
namespace {

constexpr const char* CONFIG_FILE = "config.xml";
constexpr const char* LOCALIZATION_FILE = "localization.csv";

std::filesystem::path PathOf(const char* name) {
  const auto& app = Engine::AppInfo::Current();
  return app.persistentDataPath / "config" / app.version / name;
}

/// Runs `work` on the file's path; its failure is a warning.
template <class Work>
void WithFile(const char* name, const Work& work) {
  try {
    work(PathOf(name));
  } catch (const std::runtime_error& error) {
    Engine::Log::Warning("The saved {} is of no use: {}", name, error.what());
  }
}

void Save(const char* name, std::string_view text) {
  WithFile(name, [text](const auto& path) { Engine::ReplaceFile(path, text); });
}

}  // namespace

std::shared_ptr<pugi::xml_document> LoadConfig() {
  std::shared_ptr<pugi::xml_document> config;
  WithFile(CONFIG_FILE, [&config](const auto& path) {
    if (!exists(path)) return;
    config = std::make_shared<pugi::xml_document>(Util::ParseXml(Engine::ReadFile(path)));
  });
  return config;
}

void SaveConfig(const pugi::xml_document& config) {
  std::ostringstream text;
  config.save(text, "", pugi::format_raw, pugi::encoding_utf8);
  Save(CONFIG_FILE, text.view());
}

void DiscardConfig() {
  WithFile(CONFIG_FILE, [](const auto& path) { std::filesystem::remove(path); });
}

std::optional<std::string> LoadLocalization() {
  std::optional<std::string> csv;
  WithFile(LOCALIZATION_FILE, [&csv](const auto& path) {
    if (exists(path)) csv = Engine::ReadFile(path);
  });
  return csv;
}

void SaveLocalization(std::string_view csv) { Save(LOCALIZATION_FILE, csv); }

}  // namespace Game::Core::Service::Configs::SavedConfig
