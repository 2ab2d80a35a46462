/*
 * Leads the player from a first question to either a rating or a problem report. `Like` and
 * `Dislike` answer the same prompt and move on to different menus, each of which can be accepted
 * or discarded. Every answer is recorded through an action of the matching prompt in the game
 * data. `OpenRateUrl` and `HasStore` need no instance, so the settings screen uses them directly.
 */
#include "game/popups/rate_us.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "content/prompts/modal.h"
#include "data/config/global_settings.h"
#include "engine/core/app_info.h"
#include "engine/device/device_info.h"
#include "engine/device/haptics.h"
#include "engine/device/url_opener.h"
#include "engine/display/graphics_info.h"
#include "game/current_game.h"

namespace Veldra::UI {
namespace {

using ::Game::Core::Settings::GlobalSettings;

// A missing prompt is not dereferenced; `InvokeAction` then gets a null action along with the key.
void Accept(const Data::Modal::Modal* prompt, std::string_view key) {
  InvokeAction(prompt ? prompt->Accept() : nullptr, key);
}

void Discard(const Data::Modal::Modal* prompt, std::string_view key) {
  InvokeAction(prompt ? prompt->Discard() : nullptr, key);
}

// Needed for the capitals, as fmt would write a bool as "true" or "false".
std::string_view Truth(bool value) { return value ? "True" : "False"; }

// Leaves blank space for the player's message above the rule and lists the device's details below
// it, one per line.
std::string ReportBody() {
  std::string body =
      "Enter your message here:\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
      "---------------SYSTEM INFO---------------\r\n";
  // Generic so that text and numbers share one format: a count of 8 becomes "ProcessorCount: 8".
  const auto add = [&body](std::string_view label, const auto& value) {
    body += fmt::format("{}: {}\r\n", label, value);
  };
  const auto& device = Engine::DeviceInfo::Current();
  const auto graphics = Engine::GraphicsInfo::Current();
  add("DeviceModel", device.model);
  add("DeviceName", device.name);
  add("DeviceUniqueIdentifier", Engine::DeviceUniqueIdentifier());
  add("GraphicsDeviceID", graphics.deviceId);
  add("GraphicsDeviceName", graphics.name);
  add("GraphicsDeviceType", ToString(graphics.api));
  add("GraphicsDeviceVendor", graphics.vendor);
  add("GraphicsDeviceVendorID", graphics.vendorId);
  add("GraphicsDeviceVersion", graphics.version);
  add("GraphicsMemorySize", graphics.memoryMegabytes);
  add("GraphicsShaderLevel", graphics.shaderLevel);
  add("GraphicsUVStartsAtTop", Truth(graphics.uvStartsAtTop));
  add("MaxTextureSize", graphics.maxTextureSize);
  add("OperatingSystem", device.operatingSystem);
  add("OperatingSystemFamily", device.operatingSystemFamily);
  add("ProcessorCount", device.processorCount);
  add("ProcessorFrequency", device.processorFrequency);
  add("ProcessorType", device.processorType);
  add("SupportsVibration", Truth(Engine::Haptics::Instance().Supported()));
  add("SystemMemorySize", device.systemMemorySize);
  return body;
}

}  // namespace

// An empty host stands for having no store, which also hides the button in the settings.
bool RateUs::HasStore() { return !GlobalSettings::DataLocal().storeHost.empty(); }

void RateUs::OpenRateUrl() {
  if (HasStore()) {
    // The app's own identifier picks the page: for com.example.game the address ends in
    // "id=com.example.game".
    Engine::UrlOpener::Instance().Open(fmt::format("https://{}/store/apps/details?id={}",
                                                   GlobalSettings::DataLocal().storeHost,
                                                   Engine::AppInfo::Current().identifier));
  }
  // Outside the condition, so the prompt is accepted even when there is no page to open.
  Accept(CurrentGameData().RateUs(), "rate_us");
}

void RateUs::Like() {
  Accept(CurrentGameData().LikeGame(), "like_game");
  MoveOnTo(*rateUsMenu);
}

void RateUs::Dislike() {
  Discard(CurrentGameData().LikeGame(), "like_game");
  MoveOnTo(*sendReportMenu);
}

void RateUs::Rate() {
  // This already accepts the "rate_us" prompt, so only the menu is left to close.
  OpenRateUrl();
  rateUsMenu->Hide(/*immediate=*/false);
}

void RateUs::DiscardRate() {
  Discard(CurrentGameData().RateUs(), "rate_us");
  rateUsMenu->Hide(/*immediate=*/false);
}

void RateUs::SendReport() {
  // The prompt is accepted once the mail has been handed over for composing; nothing here waits to
  // learn whether the player sends it.
  Engine::UrlOpener::Instance().ComposeMail(
      {.recipient = GlobalSettings::DataLocal().supportAddress,
       .subject = "Support request",
       .body = ReportBody(),
       .chooserTitle = "Choose an app to send report"});
  Accept(CurrentGameData().SendReport(), "send_report");
  sendReportMenu->Hide(/*immediate=*/false);
}

void RateUs::DiscardReport() {
  Discard(CurrentGameData().SendReport(), "send_report");
  sendReportMenu->Hide(/*immediate=*/false);
}

void RateUs::OnFirstFrame() {
  likeButton->Clicked.Add(this, &RateUs::Like);
  dislikeButton->Clicked.Add(this, &RateUs::Dislike);
  rateButton->Clicked.Add(this, &RateUs::Rate);
  discardRateButton->Clicked.Add(this, &RateUs::DiscardRate);
  sendReportButton->Clicked.Add(this, &RateUs::SendReport);
  discardReportButton->Clicked.Add(this, &RateUs::DiscardReport);
}

void RateUs::MoveOnTo(QuillonUI::Core::BaseUIObject& next) const {
  // Hides the panel on this component's own object, the one with the first question. The follow-up
  // menus are hidden by their own handlers.
  Object().Require<QuillonUI::Core::BaseUIObject>().Hide(/*immediate=*/false);
  next.Show(/*immediate=*/false);
}

}  // namespace Veldra::UI
