#pragma once

namespace Engine {

/// Makes SIGINT and SIGTERM end the process promptly, whatever its main thread is doing. The first
/// of them wakes a thread of this module's, which asks the main thread to quit in order through the
/// waker. If the main thread has not taken the quit up within half a second, or the process has
/// not ended within 0.9 s, that thread ends the process itself with `status`, as the
/// orderly quit would. Every save replaces its file whole, so what was saved before survives.
/// Call it once, early in `main`; later calls do nothing.
void EndOnQuitSignals(int status);

/// Sets what wakes the main thread to quit, or none. It is called on another thread, and at once if
/// a signal has already come.
void SetQuitWaker(void (*wake)());

/// Tells that the main thread has begun to quit, and so gets the rest of the time to finish.
void QuitTakenUp();

}  // namespace Engine
