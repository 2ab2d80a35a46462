/*
 * Reads two lists of name endings from an XML file once, at construction, and then decides for
 * each file by comparing its path with them. Both lists must be present, though either may be
 * empty.
 */
#include "framework/tooling/streaming_settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/files/files.h"
#include "framework/xml/xml_document.h"

namespace Game::Core::Util::AssetsUtil {
namespace {

// Only a parsing error is given the new message; others pass through unchanged.
pugi::xml_document ReadDocument(const std::filesystem::path& file) {
  try {
    return ParseXml(Engine::ReadFile(file));
  } catch (const XmlError&) {
    throw std::runtime_error("Invalid streaming settings file!");
  }
}

std::vector<std::string> ReadEndings(const pugi::xml_document& document, const char* name) {
  const auto list = document.document_element().child(name);
  if (!list) {
    throw std::runtime_error(fmt::format("{} node not exist in streaming settings!", name));
  }
  std::vector<std::string> endings;
  for (const auto file : list.children("file")) endings.emplace_back(file.text().get());
  return endings;
}

}  // namespace

StreamingSettings::StreamingSettings(const std::filesystem::path& file) {
  const auto document = ReadDocument(file);
  _streamingFiles = ReadEndings(document, "streaming_files");
  _notStreamingFiles = ReadEndings(document, "not_streaming_files");
}

bool StreamingSettings::IsStreamed(const std::filesystem::path& file) const {
  // A manifest is looked up as its bundle, by dropping the last extension: "ui/hud.manifest" is
  // judged as "ui/hud".
  const std::string bundle =
      file.extension() == ".manifest" ? file.parent_path() / file.stem() : file;
  const auto endsBundle = [&](const std::string& ending) { return bundle.ends_with(ending); };
  // This list is asked first, so a bundle that matches both is streamed. An ending need not start
  // at a folder: "hud" matches "ui/bighud" too.
  if (std::ranges::any_of(_streamingFiles, endsBundle)) return true;
  if (std::ranges::any_of(_notStreamingFiles, endsBundle)) return false;
  throw std::runtime_error(fmt::format("File {} not exist in streaming settings!", bundle));
}

}  // namespace Game::Core::Util::AssetsUtil
