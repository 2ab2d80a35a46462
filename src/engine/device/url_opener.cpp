/*
 * Checks an address, encodes it and hands it to a replaceable launcher, at first the desktop's.
 * Mails take the same path as "mailto" addresses.
 */
#include "engine/device/url_opener.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/codec/percent_encoding.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

void OpenOnDesktop(const std::string& url) {
  // A failure to open is logged, not thrown, so the caller does not learn of it.
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open an address: {}", SDL_GetError());
}

}  // namespace

UrlOpener::UrlOpener() : _launcher(OpenOnDesktop) {}

UrlOpener& UrlOpener::Instance() { return Global<UrlOpener>(); }

void UrlOpener::Open(const std::string& url) const {
  // Checked before the launcher runs, so a replacement set by `SetLauncher` is bound by it too.
  if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:")) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a web or mail address.", url));
  }
  _launcher(PercentEncode(url, URL_SYNTAX));
}

void UrlOpener::ComposeMail(const MailMessage& mail) const {
  // The parts are encoded before they are joined, since afterwards a "&" in the subject could not
  // be told from the one before `body`.
  Open(fmt::format("mailto:{}?subject={}&body={}", PercentEncode(mail.recipient, "@"),
                   PercentEncode(mail.subject), PercentEncode(mail.body)));
}

}  // namespace Engine
