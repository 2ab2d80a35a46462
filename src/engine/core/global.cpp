/*
 * Keeps a stack of release functions, pushed as each global finishes construction and run from the
 * back.
 */
#include "engine/core/global.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void Detail::OnReleaseGlobals(void (*release)()) { Releases().push_back(release); }

void ReleaseGlobals() {
  while (!Releases().empty()) {
    const auto release = Releases().back();
    // Popped before the call, so the loop stays correct if `release` registers another global.
    Releases().pop_back();
    release();
  }
}

}  // namespace Engine
