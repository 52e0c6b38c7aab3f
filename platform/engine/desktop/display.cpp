/*
 * Keeps the window size and the sleep choice in file-level variables behind Display's static
 * methods, so the whole program shares one state that outlasts any window. A new size also raises
 * the layout stamp. The sleep choice is stored before SDL is told, so it can be applied again once
 * video is up.
 */
#include "platform/engine/desktop/display.h"

#include <SDL.h>

#include "platform/engine/core/layout_stamp.h"

namespace engine {
namespace {

int g_width = Display::kHeadlessWidth;
int g_height = Display::kHeadlessHeight;
bool g_neverSleep = false;

}  // namespace

int Display::Width() { return g_width; }
int Display::Height() { return g_height; }

ScreenRect Display::SafeArea() { return {0.0f, 0.0f, static_cast<float>(g_width), static_cast<float>(g_height)}; }

void Display::SetSize(int a_width, int a_height) {
  if (a_width <= 0 || a_height <= 0) return;
  // Repeating the current size, such as 1080x1920 twice, leaves the stamp alone and causes no new
  // layout pass.
  if (a_width != g_width || a_height != g_height) LayoutStamp::Raise();  // screen canvases fit the screen
  g_width = a_width;
  g_height = a_height;
}

void Display::ResetSize() {
  LayoutStamp::Raise();
  g_width = kHeadlessWidth;
  g_height = kHeadlessHeight;
}

void Display::SetNeverSleep(bool a_on) {
  // Compared before the store, which would hide the difference; listeners run last, when
  // NeverSleep() already returns the new value.
  const bool changed = g_neverSleep != a_on;
  g_neverSleep = a_on;
  ApplyNeverSleep();
  if (changed) e_onNeverSleepChanged.Raise(a_on);
}

bool Display::NeverSleep() { return g_neverSleep; }

void Display::ApplyNeverSleep() {
  // Without a video subsystem there is no window and no screen saver to hold off.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (g_neverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace engine
