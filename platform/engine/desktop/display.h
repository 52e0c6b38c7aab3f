#pragma once
// Display: what the game may ask about the screen it is shown on, and whether the screen
// may go to sleep. The owner of the window sets the size whenever the window changes;
// headless runs keep a portrait phone size. Width and height are never 0, so callers may
// divide by them.

#include "platform/engine/events/event.h"

namespace engine {

// A rectangle in pixels, origin at the bottom left of the screen.
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  constexpr bool operator==(const ScreenRect&) const = default;
};

class Display {
 public:
  static constexpr int kHeadlessWidth = 1080;
  static constexpr int kHeadlessHeight = 1920;

  static int Width();
  static int Height();
  // The part of the screen free of notches and system bars: on the desktop, the whole window.
  static ScreenRect SafeArea();

  // For the window's owner. A size of zero or less (a minimised window) is ignored and the
  // last real size stays.
  static void SetSize(int a_width, int a_height);
  // Back to the headless size (tests, or the window closing).
  static void ResetSize();

  // "Never sleep": while on, the screen saver is held off. Applied to the window system at
  // once when a window exists; the window's owner calls ApplyNeverSleep after opening one.
  static void SetNeverSleep(bool a_on);
  static bool NeverSleep();
  static void ApplyNeverSleep();
  static inline Event<bool> e_onNeverSleepChanged;
};

}  // namespace engine
