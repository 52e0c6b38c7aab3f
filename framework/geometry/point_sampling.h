#pragma once
// PointSampling: point sets spread over a box, in single precision: a jittered grid inside
// a 2D collider's bounds, Poisson-disc sampling (no two points closer than a minimum
// distance) in a 3D box and in the x-y plane of a box, and best-candidate sampling of an
// exact number of points.
//
// Every random draw comes from the RandomSource handed in, in the order documented in the
// source. The Poisson samplers look up neighbours on a grid of cells and refuse, with an
// error and an empty list, a minimum distance so small against the box that the grid
// would exceed kMaxGridCells cells (the point list is bounded by the same number).

#include <cstdint>
#include <vector>

#include "platform/engine/core/math.h"
#include "framework/core/random_source.h"
#include "framework/geometry/bounds.h"

namespace Ferrule {

class PointSampling {
 public:
  static constexpr std::int64_t kMaxGridCells = std::int64_t{1} << 20;

  // At most a_totalPoints points on a grid of ⌈√total⌉ rows and ⌈total ÷ rows⌉ columns over
  // the box, filled row by row from min.y and, within a row, from min.x; each point is its
  // cell's centre moved by up to half a cell times a_randomness in x and in y.
  static std::vector<engine::Vec2> GetPointsInsideCollider(RandomSource& a_random, const ColliderBounds& a_collider,
                                                           int a_totalPoints, float a_randomness = 0.5f);
  static std::vector<engine::Vec2> GetPointsInsideBounds(RandomSource& a_random, const Bounds& a_bounds,
                                                         int a_totalPoints, float a_randomness = 0.5f);

  // Points inside the box (its surface included), no two at a distance of a_minDistance or
  // less, in the order they were accepted. Empty when a_minDistance or a size of the box
  // is not positive.
  static std::vector<engine::Vec3> PoissonDiscDistribution(RandomSource& a_random, const Bounds& a_bounds,
                                                           float a_minDistance, int a_rejectionSamples = 30);
  // The same in the box's x-y plane; only size.x and size.y need to be positive.
  static std::vector<engine::Vec2> PoissonDiscDistributionXY(RandomSource& a_random, const Bounds& a_bounds,
                                                             float a_minDistance, int a_rejectionSamples = 30);
  // Exactly a_totalPoints points: each new one the candidate, of a_candidatesPerPoint
  // uniform ones, farthest from the points so far (the earlier on a tie). Empty when the
  // total is below 1 or size.x or size.y is not positive. Costs total² × candidates.
  static std::vector<engine::Vec2> PoissonDiscDistributionXYByCount(RandomSource& a_random, const Bounds& a_bounds,
                                                                    int a_totalPoints, int a_candidatesPerPoint = 30);
};

}  // namespace Ferrule
