/*
 * Keeps timed world-space lines in the current runtime and paints them as thin quads. DrawLine
 * stamps a line with its end time, and reading, adding or drawing first removes the lines whose
 * time has passed. Without a runtime, List gives null and the public methods do nothing or return
 * an empty list.
 */
#include "platform/engine/render/debug_lines.h"

#include <algorithm>

#include "platform/engine/core/runtime.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/render/world_drawable.h"

namespace engine {
namespace {

struct DebugLineList {
  explicit DebugLineList(Runtime&) {}
  std::vector<DebugLines::Line> lines;
};

DebugLineList* List() { return Runtime::Exists() ? &Runtime::Current().Part<DebugLineList>() : nullptr; }

// Needs a runtime, so callers check List() for null first.
double Now() { return Runtime::Current().Clock().total; }

void DropEnded(DebugLineList& a_list) {
  const double now = Now();
  // The comparison is strict: a line added at time 12 with no duration has until = 12 and stays
  // while the clock still reads 12.
  std::erase_if(a_list.lines, [now](const DebugLines::Line& a_line) { return a_line.until < now; });
}

}  // namespace

void DebugLines::DrawLine(const Vec3& a_from, const Vec3& a_to, Color a_color, float a_duration) {
  DebugLineList* list = List();
  if (!list) return;
  // Clearing here too keeps the list from growing when lines are added but not drawn.
  DropEnded(*list);
  list->lines.push_back({a_from, a_to, a_color, Now() + std::max(0.0, static_cast<double>(a_duration))});
}

std::vector<DebugLines::Line> DebugLines::Current() {
  DebugLineList* list = List();
  if (!list) return {};
  DropEnded(*list);
  return list->lines;
}

void DebugLines::Clear() {
  if (DebugLineList* list = List()) list->lines.clear();
}

void DebugLines::DrawInWorld(const WorldPaint& a_paint) {
  DebugLineList* list = List();
  if (!list) return;
  DropEnded(*list);
  for (const Line& line : list->lines) {
    const Vec2 from = a_paint.toOutput.Apply(line.from.XY());
    const Vec2 to = a_paint.toOutput.Apply(line.to.XY());
    // The ends are already in output pixels, so the half-pixel offsets give the same width at any
    // zoom.
    const Vec2 along = (to - from).Normalized();
    // Half a pixel to each side; a zero-length line becomes a one-pixel dot.
    const Vec2 side = along == Vec2{} ? Vec2{0.5f, 0.0f} : Vec2{-along.y * 0.5f, along.x * 0.5f};
    // Each end reaches half a pixel further: a line from (10, 20) to (30, 20) covers x 9.5 to 30.5
    // and y 19.5 to 20.5.
    const Vec2 extend = along == Vec2{} ? Vec2{0.0f, 0.5f} : along * 0.5f;
    a_paint.painter.FillQuad({from - extend - side, from - extend + side, to + extend + side, to + extend - side}, line.color);
  }
}

}  // namespace engine
