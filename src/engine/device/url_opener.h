#pragma once

#include <string>
#include <utility>

#include "engine/core/handler.h"

namespace Engine {

/// A mail for the player to finish and send.
struct MailMessage {
  std::string recipient;
  std::string subject;
  std::string body;
  /// For a system that asks which mail client to use. A desktop just opens the usual one.
  std::string chooserTitle;
};

/// Hands addresses to the desktop's browser or mail client, never through a shell. Having neither
/// is not an error.
class UrlOpener {
 public:
  UrlOpener();
  static UrlOpener& Instance();

  /// Anything but an "http", "https" or "mailto" address is a `std::invalid_argument`.
  void Open(const std::string& url) const;
  void ComposeMail(const MailMessage& mail) const;

  /// Sends the addresses somewhere else than to the desktop.
  void SetLauncher(Handler<const std::string&> launcher) { _launcher = std::move(launcher); }

 private:
  Handler<const std::string&> _launcher;
};

}  // namespace Engine
