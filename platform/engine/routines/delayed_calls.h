#pragma once
// DelayedCalls: functions called once after some seconds of game time, each owned by a
// component. A call dies with its owner (it never runs once the owner is destroyed); it still
// runs while the owner is disabled or inactive, so owners that must not be called then
// cancel in OnDisable.
//
// Rules: due calls run in the Routines phase, in the order they were scheduled. The timing
// is that of WaitForSeconds (routine.h): held while the time scale is 0; a call scheduled
// in or after a frame's Routines phase runs in a later frame. An exception that leaves a
// call is logged as an error. A call cancelled, or run, is no longer pending.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class Component;

// One scheduled call; empty when none.
class DelayedCall {
 public:
  DelayedCall() = default;
  bool IsPending() const;
  std::uint64_t Id() const { return m_id; }

 private:
  friend class DelayedCalls;
  explicit DelayedCall(std::uint64_t a_id) : m_id(a_id) {}
  std::uint64_t m_id = 0;
};

class DelayedCalls {
 public:
  // Calls a_call after a_seconds of game time, unless a_owner is destroyed or the call is
  // cancelled first. Negative or not-a-number seconds count as 0.
  static DelayedCall After(const Component& a_owner, float a_seconds, std::function<void()> a_call);
  // Cancels one call; false when it was no longer pending.
  static bool Cancel(const DelayedCall& a_call);
  // Cancels every pending call of a_owner; gives how many there were.
  static std::size_t CancelAll(const Component& a_owner);
  static std::size_t PendingCount(const Component& a_owner);
};

}  // namespace engine
