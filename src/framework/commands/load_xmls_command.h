#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/web/web_request.h"
#include "framework/commands/command.h"
#include "framework/progress/progressive.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace Game::Core {

/// Fetches XML documents, all at once, and gathers the children of their root elements under one
/// element "root", in the order the documents arrive. Its data is that `pugi::xml_document`,
/// comments included. The first file that fails is the command's error.
class LoadXmlsCommand : public AbstractCommand, public Util::Progress::ProgressiveBase {
 public:
  LoadXmlsCommand();

  /// The files' addresses. A list that is absent is an exception; an empty one is not.
  void Init(std::optional<std::vector<std::string>> files);
  /// How many seconds each file may take, as `Engine::WebRequest::timeout`.
  void SetTimeout(double seconds) { _timeout = seconds; }
  /// How large each file may be, as `Engine::WebRequest::maxReplyBytes`.
  void SetMaxFileBytes(std::size_t bytes) { _maxFileBytes = bytes; }
  /// Looks at each file's root element, given with the text it was parsed from, before its
  /// children are merged. A `Util::XmlError` that it throws is that file's fault.
  using Check = std::function<void(pugi::xml_node root, std::string_view text)>;
  void SetCheck(Check check) { _check = std::move(check); }
  void Execute() override;

  float Weight() const override;

 private:
  void Request(std::size_t index);
  void OnProgress(std::size_t index, float progress);
  void OnReply(const Engine::WebReply& reply);
  void Succeed();
  void Fail(const std::string& error);

  std::vector<std::string> _files;
  double _timeout = 0;
  std::size_t _maxFileBytes = Engine::WebRequest::DEFAULT_MAX_REPLY_BYTES;
  Check _check;
  std::vector<float> _filesProgress;
  std::vector<Engine::WebTransfer> _transfers;
  std::shared_ptr<pugi::xml_document> _merged;
  std::size_t _mergedCount = 0;
};

}  // namespace Game::Core
