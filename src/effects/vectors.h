#pragma once

// How the filters choose, at run time, among copies of one loop compiled for wider vectors.

namespace Imaging {

/// The instruction sets that the filters have copies of their loops for, from the narrowest.
/// `Plain` is what the library is built for, so every processor has it.
enum class VectorSet { Plain, Avx2, Avx512 };

/// Whether the filters may use `set`: the processor has it and no limit forbids it.
bool Usable(VectorSet set);

/// Keeps the filters to sets no wider than `widest`, so that one processor can try each copy;
/// `VectorSet::Avx512` lifts the limit. Not to be called while filters run on other threads.
void LimitVectors(VectorSet widest);

/// The loop `Loop`, compiled once more for each wider set, and a call of the widest usable copy.
template <auto Loop>
struct Compiled;

template <class... Args, void (*Loop)(Args...)>
struct Compiled<Loop> {
  static void Widest(Args... args) {
#if defined(__x86_64__) && !defined(__clang__)
    if (Usable(VectorSet::Avx512)) return Avx512(args...);
    if (Usable(VectorSet::Avx2)) return Avx2(args...);
#endif
    Loop(args...);
  }

#if defined(__x86_64__) && !defined(__clang__)
  // Flattening takes the loop and all it calls into each copy.
  [[gnu::target("arch=x86-64-v4"), gnu::flatten]] static void Avx512(Args... args) {
    Loop(args...);
  }
  [[gnu::target("avx2"), gnu::flatten]] static void Avx2(Args... args) { Loop(args...); }
#endif
};

}  // namespace Imaging
