/*
 * Keeps files in a folder named after the application version, and one record in the preferences
 * under a key that carries the version too, so another version does not find them. File work goes
 * through WithFile, which turns a runtime error into a warning and a false result;
 * SaveLocalization handles its errors itself because it writes on a worker. A file that is not
 * there loads as an empty result without a warning.
 */
#include "data/config/saved_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "data/serial/xml/xml_util.h"
#include "engine/codec/digest.h"
#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/files/preferences.h"
#include "engine/tasks/background.h"
#include "framework/xml/xml_document.h"

namespace Game::Core::Service::Configs::SavedConfig {
namespace {

constexpr const char* CONFIG_FILE = "config.xml";
constexpr const char* LOCALIZATION_FILE = "localization.csv";
constexpr const char* TRIAL_FILE = "trial.xml";
constexpr int HEXADECIMAL = 16;

std::filesystem::path PathOf(const char* name) {
  const auto& app = Engine::AppInfo::Current();
  return app.persistentDataPath / "config" / app.version / name;
}

/// Runs `work` on the file's path; its failure is a warning. Tells whether it succeeded.
template <class Work>
bool WithFile(const char* name, const Work& work) {
  // Errors of `std::filesystem` and `std::system_error` are runtime errors, so those of `exists`,
  // `file_size` and `remove` end here as well. Exceptions of other kinds, such as
  // `std::logic_error`, pass through to the caller.
  try {
    work(PathOf(name));
    return true;
  } catch (const std::runtime_error& error) {
    Engine::Log::Warning("The saved {} is of no use: {}", name, error.what());
    return false;
  }
}

/// The preference that names a configuration that started the game, for this application version.
std::string StartedKey() { return "configs.started." + Engine::AppInfo::Current().version; }

bool Save(const char* name, std::string_view text) {
  return WithFile(name, [text](const auto& path) { Engine::ReplaceFile(path, text); });
}

std::string TextOf(const pugi::xml_document& document) {
  return Util::WriteXml(document, pugi::format_raw);
}

}  // namespace

std::shared_ptr<pugi::xml_document> LoadConfig() {
  std::shared_ptr<pugi::xml_document> config;
  WithFile(CONFIG_FILE, [&config](const auto& path) {
    if (!exists(path)) return;
    const std::string text = Engine::ReadFile(path);
    config = std::make_shared<pugi::xml_document>(Util::ParseXml(text));
    Util::XmlExtensions::RequireRootObjectIds(config->document_element(), text);
  });
  return config;
}

void SaveConfig(const pugi::xml_document& config) { Save(CONFIG_FILE, TextOf(config)); }

void DiscardConfig() {
  WithFile(CONFIG_FILE, [](const auto& path) { std::filesystem::remove(path); });
}

std::optional<std::string> LoadLocalization() {
  std::optional<std::string> csv;
  WithFile(LOCALIZATION_FILE, [&csv](const auto& path) {
    if (!exists(path)) return;
    // The size is checked before the file is read, so that an oversized one is never taken into
    // memory. A file of exactly 8388608 bytes still passes.
    if (file_size(path) > MAX_LOCALIZATION_BYTES) {
      throw std::runtime_error(
          fmt::format("It is larger than {} bytes, which no table is", MAX_LOCALIZATION_BYTES));
    }
    csv = Engine::ReadFile(path);
  });
  return csv;
}

Engine::Task<bool> SaveLocalization(std::function<std::string()> csv) {
  // The path is worked out before the work is handed over, while `csv` moves into the closure and
  // is called on the worker. Whatever it refers to must stay alive and unchanged until the writing
  // ends.
  auto writing = Engine::InBackground([path = PathOf(LOCALIZATION_FILE), csv = std::move(csv)] {
    Engine::ReplaceFile(path, csv());
  });
  // WithFile would not do here, since its `try` covers a plain call and not an await; the same
  // handling is therefore written around the `co_await`.
  try {
    co_await writing;
    co_return true;
  } catch (const std::runtime_error& error) {
    Engine::Log::Warning("The saved {} is of no use: {}", LOCALIZATION_FILE, error.what());
    co_return false;
  }
}

// The checksum covers the text that TextOf writes, not the bytes that arrived. Changing the format
// there changes the checksums, and records kept from before would no longer match.
std::uint32_t ChecksumOf(const pugi::xml_document& config) { return Engine::Crc32(TextOf(config)); }

std::optional<TriedConfig> LoadTrial() {
  std::optional<TriedConfig> tried;
  WithFile(TRIAL_FILE, [&tried](const auto& path) {
    if (!exists(path)) return;
    const pugi::xml_document record = Util::ParseXml(Engine::ReadFile(path));
    const pugi::xml_node trial = record.document_element();
    const std::string_view checksum = trial.attribute("checksum").value();
    TriedConfig read{.version = trial.attribute("version").value()};
    const auto [end, error] = std::from_chars(checksum.data(), checksum.data() + checksum.size(),
                                              read.checksum, HEXADECIMAL);
    // `from_chars` stops at the first character that is no digit and reports no error: "1f zz"
    // would give 31. Comparing `end` with the end of the text refuses that, and a missing
    // attribute reads as empty text, which is an error.
    if (error != std::errc() || end != checksum.data() + checksum.size()) {
      throw std::runtime_error("It has no checksum");
    }
    // Assigned last, so that a record refused above leaves the result empty.
    tried = std::move(read);
  });
  return tried;
}

bool SaveTrial(const TriedConfig& tried) {
  pugi::xml_document record;
  pugi::xml_node trial = record.append_child("trial");
  trial.append_attribute("version") = tried.version.c_str();
  // Written without a "0x", which `from_chars` would not accept: 255 becomes "000000ff".
  trial.append_attribute("checksum") = fmt::format("{:08x}", tried.checksum).c_str();
  return Save(TRIAL_FILE, TextOf(record));
}

bool DiscardTrial() {
  // Removing a file that is not there is no error for `std::filesystem::remove`, so this also
  // succeeds when there was no record.
  return WithFile(TRIAL_FILE, [](const auto& path) { std::filesystem::remove(path); });
}

void RecordStarted(const TriedConfig& tried) {
  auto& preferences = Engine::Preferences::Instance();
  // The checksum comes first because it holds no space, so the first space divides the record even
  // if the version has spaces: 255 and "1.2 b" give "000000ff 1.2 b". LoadStarted relies on this
  // order.
  preferences.SetString(StartedKey(), fmt::format("{:08x} {}", tried.checksum, tried.version));
  preferences.Save();
}

std::optional<TriedConfig> LoadStarted() {
  const auto record = Engine::Preferences::Instance().GetString(StartedKey());
  if (!record) return std::nullopt;
  const auto space = record->find(' ');
  TriedConfig started{.version = space == std::string::npos ? "" : record->substr(space + 1)};
  // Without a space `space` is `npos`, and `std::min` keeps the range within the record.
  const auto [end, error] =
      std::from_chars(record->data(), record->data() + std::min(space, record->size()),
                      started.checksum, HEXADECIMAL);
  // The test for `npos` must stay first, since the last one adds `space` to a pointer.
  if (space == std::string::npos || error != std::errc() || end != record->data() + space) {
    Engine::Log::Warning("The record of a configuration that started the game is of no use: {}",
                         *record);
    return std::nullopt;
  }
  return started;
}

void ForgetStarted() {
  auto& preferences = Engine::Preferences::Instance();
  preferences.Remove(StartedKey());
  preferences.Save();
}

}  // namespace Game::Core::Service::Configs::SavedConfig
