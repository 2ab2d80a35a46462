#pragma once

namespace Veldra::Helpers::AndroidHelper {

/// The version of Android, as its API level. Any other system counts as a current one.
int GetSdkLevel();

/// Has the application run as on that version of Android, until it ends.
void OverrideSdkLevel(int level);

}  // namespace Veldra::Helpers::AndroidHelper
