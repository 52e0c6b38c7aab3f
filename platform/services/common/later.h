#pragma once
// Later: how the stand-in services answer. A call handed in here runs on the main thread in
// the FrameStart phase of a later frame, once its seconds of real (unscaled) time have
// passed, as the callback of an outside service would arrive. It never runs inside the call
// that scheduled it, it is dropped when its guard has expired by then, and it is dropped when
// the runtime ends.

#include <functional>
#include <memory>

namespace services {

// Runs a_call after a_seconds of real time (negative or not-a-number: the next frame).
void Later(double a_seconds, std::function<void()> a_call);
// The same, dropped instead when a_guard has expired by the time it is due.
void Later(double a_seconds, std::function<void()> a_call, std::weak_ptr<const void> a_guard);

// Calls scheduled and not yet run or dropped, in the current runtime.
std::size_t PendingLaterCount();

}  // namespace services
