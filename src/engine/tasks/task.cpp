/*
 * Builds each wait from a phase and a readiness test; the timed ones fix their due time when they
 * are made.
 */
#include "engine/tasks/task.h"

#include "engine/core/clock.h"

namespace Engine {

Wait NextFrame() { return Seconds(0); }

Wait EndOfFrame() {
  return {Phase::EndOfFrame, [] { return true; }};
}

Wait Seconds(double seconds) {
  // With 0 seconds the due time has already come, so the frame comparison alone holds the task
  // back.
  return {Phase::Animate, [frame = Time::Frame(), due = Time::Now() + seconds] {
            return Time::Frame() > frame && Time::Now() >= due;
          }};
}

Wait RealSeconds(double seconds) {
  Frame::WakeWithin(seconds);
  return {Phase::Tasks, [due = Time::Real() + seconds] {
            const double remaining = due - Time::Real();
            Frame::WakeWithin(remaining);
            return remaining <= 0;
          }};
}

}  // namespace Engine
