#include "platform/engine/render/screen.h"

#include <algorithm>

#include "platform/engine/desktop/display.h"

namespace engine {

// The display facts hold the one size of the program; drawing reads it from there.
int Screen::Width() { return Display::Width(); }
int Screen::Height() { return Display::Height(); }

void Screen::SetSize(int a_width, int a_height) { Display::SetSize(std::max(a_width, 1), std::max(a_height, 1)); }

}  // namespace engine
