/*
 * Gathers facts about the machine from system files, `uname` and SDL, and keeps them after the
 * first request. Text fields fall back to a substitute and numbers read from files to 0, so a
 * missing file is no error. The battery is asked anew at each call, while the installation's
 * identifier lives in the preferences.
 */
#include "engine/device/device_info.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <charconv>
#include <fstream>
#include <string_view>

#include "engine/files/preferences.h"
#include "engine/random/random.h"

namespace Engine {
namespace {

constexpr const char* UNKNOWN = "unknown";
constexpr const char* IDENTIFIER_KEY = "DEVICE_ID";
constexpr const char* PROCESSORS = "/proc/cpuinfo";
constexpr int KHZ_PER_MHZ = 1000;
constexpr float PERCENT = 100;

/// The rest of the first line of a system file that starts with `label`, without its punctuation.
std::optional<std::string> ReadField(const char* file, std::string_view label = {}) {
  constexpr std::string_view PUNCTUATION = " \t:=\"";
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // The search starts after the label, so `PRETTY_NAME="Debian"` yields `Debian`. A matching
    // line with nothing but punctuation after the label is passed over. With an empty label, the
    // first line that has any content is taken.
    const auto first = line.find_first_not_of(PUNCTUATION, label.size());
    if (line.starts_with(label) && first != std::string::npos) {
      return line.substr(first, line.find_last_not_of(PUNCTUATION) - first + 1);
    }
  }
  return std::nullopt;
}

// Parsing stops at the first character that is not a digit: "2400.000" gives 2400. Missing,
// unparsable or overflowing text leaves 0.
int ReadWholeNumber(const char* file, std::string_view label = {}) {
  const std::string text = ReadField(file, label).value_or("");
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// The kernel file is in kHz, so 3600000 becomes 3600. Without it, the current speed in the
// processor list is used, which is already in MHz.
int ProcessorFrequency() {
  const int top = ReadWholeNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  return top > 0 ? top / KHZ_PER_MHZ : ReadWholeNumber(PROCESSORS, "cpu MHz");
}

DeviceInfo ReadDeviceInfo() {
  utsname system{};
  uname(&system);
  return {
      .model = ReadField("/sys/class/dmi/id/product_name").value_or(UNKNOWN),
      .name = system.nodename,
      .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release,
                                     ReadField("/etc/os-release", "PRETTY_NAME").value_or(UNKNOWN)),
      .operatingSystemFamily = system.sysname,
      .processorType = ReadField(PROCESSORS, "model name").value_or(system.machine),
      .processorCount = SDL_GetCPUCount(),
      .processorFrequency = ProcessorFrequency(),
      .systemMemorySize = SDL_GetSystemRAM(),
  };
}

}  // namespace

const DeviceInfo& DeviceInfo::Current() {
  // Read once; later calls return the same object, so changes while running are not seen.
  static const DeviceInfo INFO = ReadDeviceInfo();
  return INFO;
}

std::optional<float> BatteryLevel() {
  // SDL reports -1 when it cannot tell the charge, and the initial value means the same. A charge
  // of 73 becomes 0.73.
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  if (percent < 0) return std::nullopt;
  return static_cast<float>(percent) / PERCENT;
}

std::string DeviceUniqueIdentifier() {
  auto& preferences = Preferences::Instance();
  if (const auto known = preferences.GetString(IDENTIFIER_KEY)) return *known;
  std::string drawn = NewRandomId();
  preferences.SetString(IDENTIFIER_KEY, drawn);
  // Saved at once, so that the next run finds this identifier rather than drawing another.
  preferences.Save();
  return drawn;
}

}  // namespace Engine
