#include "platform/engine/render/screen.h"

#include <algorithm>

namespace engine {
namespace {

int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;

}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

void Screen::SetSize(int a_width, int a_height) {
  g_width = std::max(a_width, 1);
  g_height = std::max(a_height, 1);
}

}  // namespace engine
