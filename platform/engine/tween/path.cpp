/*
 * Turns waypoints into a list of samples with running lengths, then answers At by searching those
 * lengths and interpolating between two neighbouring samples. Equal steps of progress therefore
 * cover equal distances along the sampled line.
 */
#include "platform/engine/tween/path.h"

#include <algorithm>

namespace engine {
namespace {

// Uniform Catmull-Rom between a_p1 and a_p2.
Vec2 CatmullRom(Vec2 a_p0, Vec2 a_p1, Vec2 a_p2, Vec2 a_p3, float a_t) {
  // At a_t = 0 the terms reduce to a_p1 and at 1 to a_p2; the outer points only shape the
  // tangents.
  const float t2 = a_t * a_t;
  const float t3 = t2 * a_t;
  return (a_p1 * 2.0f + (a_p2 - a_p0) * a_t + (a_p0 * 2.0f - a_p1 * 5.0f + a_p2 * 4.0f - a_p3) * t2 +
          (a_p1 * 3.0f - a_p0 - a_p2 * 3.0f + a_p3) * t3) *
         0.5f;
}

}  // namespace

Path2D::Path2D(const std::vector<Vec2>& a_points, PathType a_type, int a_resolution) {
  if (a_points.empty()) {
    // A single default point keeps m_samples from being empty, which At relies on.
    m_samples.push_back({});
  } else if (a_points.size() == 1 || a_type == PathType::Linear) {
    m_samples = a_points;
  } else {
    const int steps = std::max(a_resolution, 1);
    const std::size_t last = a_points.size() - 1;
    m_samples.push_back(a_points.front());
    for (std::size_t i = 0; i < last; ++i) {
      // The end points stand in for the missing neighbours of the first and last segments.
      const Vec2 p0 = a_points[i == 0 ? 0 : i - 1];
      const Vec2 p1 = a_points[i];
      const Vec2 p2 = a_points[i + 1];
      const Vec2 p3 = a_points[std::min(i + 2, last)];
      // Starts at 1 because the segment's first point is already stored as the end of the one
      // before.
      for (int s = 1; s < steps; ++s) m_samples.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / steps));
      m_samples.push_back(p2);  // exact waypoints, whatever the rounding of the curve
    }
  }
  m_lengths.reserve(m_samples.size());
  m_lengths.push_back(0.0f);
  for (std::size_t i = 1; i < m_samples.size(); ++i) {
    m_total += Vec2::Distance(m_samples[i - 1], m_samples[i]);
    m_lengths.push_back(m_total);
  }
}

Vec2 Path2D::At(float a_progress) const {
  // A single sample has no segment, and hi - 1 below would wrap around.
  if (m_samples.size() == 1 || m_total <= 0.0f) return a_progress >= 1.0f ? m_samples.back() : m_samples.front();
  if (!(a_progress > 0.0f)) return m_samples.front();
  if (a_progress >= 1.0f) return m_samples.back();
  const float distance = a_progress * m_total;
  // The first sample strictly beyond the distance, which also skips repeated points. With lengths
  // 0, 5, 10 and progress 0.75, distance 7.5 gives hi = 2, lo = 1 and t = 0.5.
  const auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), distance);
  const std::size_t hi = std::min<std::size_t>(static_cast<std::size_t>(it - m_lengths.begin()), m_samples.size() - 1);
  const std::size_t lo = hi - 1;
  const float span = m_lengths[hi] - m_lengths[lo];
  const float t = span > 0.0f ? (distance - m_lengths[lo]) / span : 0.0f;
  return Vec2::Lerp(m_samples[lo], m_samples[hi], t);
}

}  // namespace engine
