#pragma once
// A path through points in the plane, walked at an even speed: Catmull-Rom curves sampled
// at a number of steps per segment, or straight lines.

#include <vector>

#include "platform/engine/core/math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class Path2D {
 public:
  // a_points in order (two or more for a path that moves); a_resolution steps per segment
  // of a curve (at least 1).
  Path2D(const std::vector<Vec2>& a_points, PathType a_type, int a_resolution);

  // The point a_progress of the way along the path by length (clamped to [0, 1]).
  Vec2 At(float a_progress) const;
  float Length() const { return m_total; }
  const std::vector<Vec2>& Samples() const { return m_samples; }

 private:
  std::vector<Vec2> m_samples;
  std::vector<float> m_lengths;  // distance from the first sample to each sample
  float m_total = 0.0f;
};

}  // namespace engine
