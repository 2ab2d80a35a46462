/*
 * Sends one request per file and merges the replies into a shared tree as they come. A reply is
 * parsed, checked and appended; the one that brings the merged count up to the number of files
 * completes the command, while a fault cancels the transfers and reports the error. The file list
 * has to be set before execution.
 */
#include "framework/commands/load_xmls_command.h"

#include <fmt/core.h>

#include <numeric>
#include <stdexcept>
#include <utility>

#include "framework/xml/xml_document.h"

namespace Game::Core {
namespace {

constexpr float FILE_WEIGHT = 1;

/// Returns what is wrong with the text, if anything.
std::optional<std::string> AppendChildren(const std::string& text, pugi::xml_node root,
                                          const LoadXmlsCommand::Check& check) {
  // Parsing and the check come before the first append, so a file that fails either adds nothing
  // to the root. Children are copied because the parsed document ends with this block. Exceptions
  // other than `XmlError` pass through.
  try {
    const auto document = Util::ParseXml(text);
    if (check) check(document.document_element(), text);
    for (const auto child : document.document_element()) root.append_copy(child);
    return std::nullopt;
  } catch (const Util::XmlError& error) {
    return error.what();
  }
}

}  // namespace

LoadXmlsCommand::LoadXmlsCommand() : ProgressiveBase("LoadConfigsXmlCommand") {}

void LoadXmlsCommand::Init(std::optional<std::vector<std::string>> files) {
  if (!files) throw std::invalid_argument("file is null in LoadConfigsXMLCommand!");
  _files = std::move(*files);
}

void LoadXmlsCommand::Execute() {
  _merged = std::make_shared<pugi::xml_document>();
  _merged->append_child("root");
  _mergedCount = 0;
  // Sized before the first request, since progress is stored by file index.
  _filesProgress.assign(_files.size(), 0);
  // Without files no reply would ever finish the command, so it succeeds here with a bare root.
  if (_files.empty()) {
    Succeed();
    return;
  }
  try {
    for (std::size_t index = 0; index < _files.size(); ++index) Request(index);
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}

float LoadXmlsCommand::Weight() const { return FILE_WEIGHT * static_cast<float>(_files.size()); }

void LoadXmlsCommand::Request(std::size_t index) {
  const auto onProgress = [this, index](float progress) { OnProgress(index, progress); };
  _transfers.push_back(Engine::Send({.url = _files[index],
                                     .timeout = _timeout,
                                     .maxReplyBytes = _maxFileBytes,
                                     .onProgress = {this, onProgress}},
                                    {this, &LoadXmlsCommand::OnReply}));
}

void LoadXmlsCommand::OnProgress(std::size_t index, float progress) {
  // The mean over all files: 1, 0.5, 0 and 0.5 report 0.5.
  _filesProgress.at(index) = progress;
  Report(std::reduce(_filesProgress.begin(), _filesProgress.end()) /
         static_cast<float>(_filesProgress.size()));
}

void LoadXmlsCommand::OnReply(const Engine::WebReply& reply) {
  const auto fault = reply.Succeeded()
                         ? AppendChildren(reply.body, _merged->document_element(), _check)
                         : reply.error;
  if (fault) {
    Fail(fmt::format("{}: {}", reply.url, *fault));
  } else if (++_mergedCount == _files.size()) {
    Succeed();
  }
}

void LoadXmlsCommand::Succeed() {
  const auto self = KeepAlive();
  // The data is set before completion so that listeners can read it.
  SetData(std::exchange(_merged, nullptr));
  Report(1);
  Complete();
}

void LoadXmlsCommand::Fail(const std::string& error) {
  const auto self = KeepAlive();
  // `KeepAlive` gives null for an unshared command, which a listener may then destroy during the
  // dispatch; the handle guards the final report against that.
  const Engine::Handle stillThere(this);
  for (const auto& transfer : _transfers) transfer.Cancel();
  DispatchError(error);
  if (stillThere) Report(1);
}

}  // namespace Game::Core
