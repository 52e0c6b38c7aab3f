#pragma once
// DebugLines: lines in world space drawn over the world's drawables for a while, so that a
// developer can see what code computes (grids, search areas, paths). They belong to the
// running runtime and end with it.
//
// Rules: a line lasts a_duration seconds of game time from the moment it is added (held
// while the time scale is 0); with 0 or less it lasts until game time moves on, so it is
// drawn in the frame that added it. Without a runtime, lines are dropped.

#include <vector>

#include "platform/engine/core/math.h"

namespace engine {

struct WorldPaint;

class DebugLines {
 public:
  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    double until = 0.0;  // the game time after which the line is gone
  };

  static void DrawLine(const Vec3& a_from, const Vec3& a_to, Color a_color = Color::White(), float a_duration = 0.0f);
  // The lines that still last, in the order they were added.
  static std::vector<Line> Current();
  static void Clear();

  // Engine internals: draws the lines that still last, one output pixel wide (the world
  // renderer calls it after the drawables).
  static void DrawInWorld(const WorldPaint& a_paint);
};

}  // namespace engine
