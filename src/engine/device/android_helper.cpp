/*
 * Keeps the API level in a global that is filled on first use, so that an override replaces the
 * detected value for later readers until the globals are released.
 */
#include "engine/device/android_helper.h"

#ifdef __ANDROID__
#include <android/api-level.h>
#endif

#include "engine/core/global.h"

namespace Veldra::Helpers::AndroidHelper {
namespace {

struct Sdk {
#ifdef __ANDROID__
  int level = android_get_device_api_level();
#else
  static constexpr int CURRENT_LEVEL = 35;
  int level = CURRENT_LEVEL;
#endif
};

}  // namespace

int GetSdkLevel() { return Engine::Global<Sdk>().level; }

void OverrideSdkLevel(int level) { Engine::Global<Sdk>().level = level; }

}  // namespace Veldra::Helpers::AndroidHelper
