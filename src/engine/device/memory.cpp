/*
 * Fixes at 1 MiB the size from which glibc maps blocks separately, which also stops it from
 * raising that threshold itself.
 */
#include "engine/device/memory.h"

#include <malloc.h>

namespace Engine {

void ReturnLargeBlocksToSystem() {
  constexpr int LARGE_BLOCK_BYTES = 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

}  // namespace Engine
