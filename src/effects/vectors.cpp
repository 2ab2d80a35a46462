/*
 * Allows a vector set only when both a process-wide limit and the processor permit it.
 */
#include "effects/vectors.h"

#include <atomic>

namespace Imaging {
namespace {

std::atomic<VectorSet>& WidestAllowed() {
  // Made on first use, so a static initialiser elsewhere can ask before this file's own statics
  // would be ready.
  static std::atomic<VectorSet> widest = VectorSet::Avx512;
  return widest;
}

bool ProcessorHas(VectorSet set) {
#if defined(__x86_64__)
  // Static initialisers may ask before the answers are set up otherwise.
  __builtin_cpu_init();
  switch (set) {
    case VectorSet::Plain:
      return true;
    case VectorSet::Avx2:
      return __builtin_cpu_supports("avx2") != 0;
    case VectorSet::Avx512:
      return __builtin_cpu_supports("x86-64-v4") != 0;
  }
  return false;
#else
  return set == VectorSet::Plain;
#endif
}

}  // namespace

// Relies on the enum running from narrowest to widest: a limit of `Avx2` refuses `Avx512`.
bool Usable(VectorSet set) { return set <= WidestAllowed().load() && ProcessorHas(set); }

void LimitVectors(VectorSet widest) { WidestAllowed() = widest; }

}  // namespace Imaging
