#pragma once

namespace Engine {

/// From now on, freeing a block as large as a picture gives its memory back to the system. Left to
/// itself the C library keeps such blocks for reuse, in a separate store for each thread.
void ReturnLargeBlocksToSystem();

}  // namespace Engine
