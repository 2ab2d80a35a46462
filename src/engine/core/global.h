#pragma once

namespace Engine {

/// Destroys every global, the newest first. The application does this as it ends.
void ReleaseGlobals();

namespace Detail {
void OnReleaseGlobals(void (*release)());

template <class T>
struct GlobalSlot {
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one place for them.
  static inline T* instance = nullptr;
};
}  // namespace Detail

/// The application's one `T`, created on first use and destroyed by `ReleaseGlobals`. For the main
/// thread only. A destructor must not ask for a global, as that one may already be gone.
template <class T>
T& Global() {
  using Slot = Detail::GlobalSlot<T>;
  if (!Slot::instance) {
    Slot::instance = new T();
    Detail::OnReleaseGlobals([] {
      delete Slot::instance;
      Slot::instance = nullptr;
    });
  }
  return *Slot::instance;
}

}  // namespace Engine
