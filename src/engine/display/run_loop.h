#pragma once

#include "engine/application.h"

namespace Engine {

/// Steps the application in real time, at the screen's target frame rate, until it is asked to
/// quit. While it is paused the loop sleeps, and while the screen is still it dozes. The `Window`
/// must be open.
void RunUntilQuit(Application& application);

}  // namespace Engine
