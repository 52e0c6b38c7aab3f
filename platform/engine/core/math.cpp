/*
 * Builds 2D affine maps from translation, rotation and scale, and inverts them.
 */
#include "platform/engine/core/math.h"

namespace engine {

Affine2 Affine2::FromTRS(Vec2 a_translation, float a_degrees, Vec2 a_scale) {
  const float rad = a_degrees * kDegToRad;
  const float cs = std::cos(rad);
  const float sn = std::sin(rad);
  // Scale applies first, then rotation, then translation: with 90 degrees and scale (2, 1), the
  // vector (1, 0) becomes (0, 2).
  return {cs * a_scale.x, sn * a_scale.x, -sn * a_scale.y, cs * a_scale.y, a_translation.x, a_translation.y};
}

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};
  const float inv = 1.0f / det;
  Affine2 r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Needs the inverted linear part from above.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace engine
