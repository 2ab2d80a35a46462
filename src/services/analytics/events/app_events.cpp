/*
 * Fills the device event with a snapshot of hardware facts, read from the engine at the moment the
 * fields are written.
 */
#include "services/analytics/events/app_events.h"

#include <cmath>

#include "engine/device/device_info.h"
#include "engine/display/graphics_info.h"

namespace Game::Core::Service::Analytics {

int DeviceInfoEvent::BatteryPercent(float level) {
  return level > 0 ? static_cast<int>(std::nearbyint(level * 100)) : 0;
}

void DeviceInfoEvent::SetParams(EventData& eventData) const {
  const auto& device = Engine::DeviceInfo::Current();
  const auto graphics = Engine::GraphicsInfo::Current();
  // Called first so that the event's name leads the upload, which keeps the order of setting.
  Event::SetParams(eventData);
  eventData.Set("processor_type", device.processorType);
  eventData.Set("graphics_device_version", graphics.version);
  eventData.Set("processor_count", device.processorCount);
  eventData.Set("processor_frequency", device.processorFrequency);
  // An unknown level is sent as 0, just like an empty battery.
  eventData.Set("battery_level", BatteryPercent(Engine::BatteryLevel().value_or(0)));
  eventData.Set("graphics_device_type", static_cast<int>(graphics.api));
  eventData.Set("graphics_memory_size", graphics.memoryMegabytes);
  eventData.Set("graphics_device_id", graphics.deviceId);
  eventData.Set("graphics_device_vendor_id", graphics.vendorId);
  eventData.Set("system_memory_size", device.systemMemorySize);
}

}  // namespace Game::Core::Service::Analytics
