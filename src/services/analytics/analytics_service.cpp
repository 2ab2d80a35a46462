/*
 * Has each event write its fields into a fresh EventData and moves that into the processor chain;
 * apart from this, it derives the installation's id from the company name and the device
 * identifier.
 */
#include "services/analytics/analytics_service.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "data/config/global_settings.h"
#include "engine/codec/digest.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/device/device_info.h"

namespace Game::Core::Service::Analytics {
namespace {

/// UTF-8 text with a question mark for each character that is not ASCII.
std::string ToAscii(std::string_view text) {
  constexpr unsigned char FIRST_CONTINUATION = 0x80;
  constexpr unsigned char FIRST_LEAD = 0xC0;
  std::string ascii;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < FIRST_CONTINUATION) ascii += c;
    // A character of several bytes has one lead byte, which gives the question mark, while its
    // continuation bytes match neither test: the two bytes C3 A9 become a single mark.
    if (byte >= FIRST_LEAD) ascii += '?';
  }
  return ascii;
}

std::string InDashedPairs(std::string_view digits) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    if (i > 0) text += '-';
    text += digits.substr(i, 2);
  }
  return text;
}

// The order of the parts, the upper case and the dashes all shape the id, so changing one would
// make known installations look new.
struct CachedUserId {
  std::string text = InDashedPairs(Engine::ToUpper(Engine::Md5Hex(ToAscii(
      Settings::GlobalSettings::DataLocal().companyName + Engine::DeviceUniqueIdentifier()))));
};

}  // namespace

const std::string& AnalyticsService::GetUserId() { return Engine::Global<CachedUserId>().text; }

void AnalyticsService::SendEvent(const IEvent& event) {
  EventData eventData;
  event.SetParams(eventData);
  _eventsProcessor->PushEventData(std::move(eventData));
}

}  // namespace Game::Core::Service::Analytics
