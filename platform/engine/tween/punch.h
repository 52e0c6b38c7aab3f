#pragma once
// The shape of a punch: a push out along the punch vector that swings back and forth and
// settles where it started.
//
// With v = vibrato, the punch makes 2v half swings of equal length, alternating outward and
// back; half swing k peaks at (1 - k / 2v) of the punch, and the back swings are further
// scaled by the elasticity (0: never passes the start, 1: swings back as far). So vibrato 1,
// elasticity 1 peaks at the full punch a quarter of the way in, dips to minus half of it at
// three quarters, and ends at exactly the start.

namespace engine {

// Offset factor of a punch at progress a_t in [0, 1]; 0 at both ends. A vibrato below 1
// counts as 1; the elasticity is clamped to [0, 1].
float PunchShape(float a_t, int a_vibrato, float a_elasticity);

}  // namespace engine
