#pragma once
// LayoutStamp: a count that moves whenever something that canvas layouts read may have
// changed: a UI element's rectangle, activity, parent or sibling order, the local position of
// an element that a layout group places, a layout setting, a graphic's preferred size, the
// screen size. (A free element's own move needs no pass: its placement follows it.) A layout pass that leaves the
// count where it found it changed nothing, and while the count stays there another pass
// would change nothing either, so a frame that draws nothing may skip it.
// Rule for UI code: every setter of a value that layouts read calls Raise when the value
// changes. One thread.

#include <cstdint>

namespace engine {

class LayoutStamp {
 public:
  static std::uint64_t Current() { return s_stamp; }
  static void Raise() { ++s_stamp; }

 private:
  static inline std::uint64_t s_stamp = 1;
};

}  // namespace engine
