/*
 * Spreads points over a box in three ways: a jittered grid of rows and columns, Poisson sampling
 * with a minimum distance, and a best-candidate search for a fixed count. Both Poisson samplers
 * set up a PoissonGrid, seed it with one random point and let RunPoisson grow outwards from there;
 * they differ in how they propose and accept candidates. The grid keeps the accepted points, their
 * cells and the list of still active points together, so Make has to succeed before Add or a
 * distance query. Unusable input gives an empty result without drawing a number.
 */
#include "framework/geometry/point_sampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "framework/geometry/geometry.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

using engine::Vec2;
using engine::Vec3;

// The neighbour grid of the Poisson samplers in N dimensions: 0 is an empty cell, k ≥ 1 the
// accepted point k − 1. A cell is small enough (its diagonal is the minimum distance) that
// it never holds two accepted points, and two cells each way cover the minimum distance.
template <std::size_t N>
class PoissonGrid {
 public:
  using Point = std::array<float, N>;

  // False when the grid would have more than kMaxGridCells cells.
  bool Make(const Point& a_min, const Point& a_size, float a_cell) {
    m_min = a_min;
    m_cell = a_cell;
    std::int64_t total = 1;
    for (std::size_t axis = 0; axis < N; ++axis) {
      const float cells = std::ceil(a_size[axis] / a_cell);
      // Tested as a float before the cast, since converting an infinite or oversized value to an
      // integer is undefined. The negated comparison also rejects NaN.
      if (!(cells <= static_cast<float>(PointSampling::kMaxGridCells))) return false;
      m_cells[axis] = std::max<std::int64_t>(1, static_cast<std::int64_t>(cells));
      total *= m_cells[axis];
      // Checking after each axis keeps the product from overflowing: both factors are at most
      // kMaxGridCells when they are multiplied.
      if (total > PointSampling::kMaxGridCells) return false;
    }
    m_grid.assign(static_cast<std::size_t>(total), 0);
    return true;
  }

  void Add(const Point& a_point) {
    // The point goes in first, so the new size is its index plus one, just the value the cell
    // stores. A 0 thus keeps meaning empty, and the active list takes the plain index.
    m_points.push_back(a_point);
    m_grid[Flat(CellOf(a_point))] = static_cast<std::int32_t>(m_points.size());
    m_active.push_back(m_points.size() - 1);
  }

  // Whether no accepted point within two cells each way is at a squared distance of
  // a_minSquared or less (a point exactly the minimum distance away is too close).
  bool IsFarFromOthers(const Point& a_candidate, float a_minSquared) const {
    const std::array<std::int64_t, N> at = CellOf(a_candidate);
    std::array<std::int64_t, N> low{};
    std::array<std::int64_t, N> high{};
    for (std::size_t axis = 0; axis < N; ++axis) {
      // The block is cut off at the grid's edges: with ten cells on an axis, a candidate in cell 1
      // looks at cells 0 to 3.
      low[axis] = std::max<std::int64_t>(0, at[axis] - 2);
      high[axis] = std::min<std::int64_t>(m_cells[axis] - 1, at[axis] + 2);
    }
    std::array<std::int64_t, N> cell = low;
    for (;;) {
      if (const std::int32_t stored = m_grid[Flat(cell)]; stored > 0) {
        const Point& other = m_points[static_cast<std::size_t>(stored - 1)];
        float squared = 0.0f;
        for (std::size_t axis = 0; axis < N; ++axis) {
          const float d = a_candidate[axis] - other[axis];
          squared += d * d;
        }
        if (squared <= a_minSquared) return false;
      }
      // Steps to the next cell like an odometer: axis 0 counts up, and on passing its end it
      // resets and carries into the next axis. Two axes running 0 to 1 give (0,0), (1,0), (0,1),
      // (1,1). When the last axis carries too, the block has been covered and no point was too
      // close.
      std::size_t axis = 0;
      while (axis < N && ++cell[axis] > high[axis]) {
        cell[axis] = low[axis];
        ++axis;
      }
      if (axis == N) return true;
    }
  }

  // Returned by reference because RunPoisson erases finished points from it while Add appends new
  // ones.
  std::vector<std::size_t>& Active() { return m_active; }
  const std::vector<Point>& Points() const { return m_points; }

 private:
  std::array<std::int64_t, N> CellOf(const Point& a_point) const {
    std::array<std::int64_t, N> cell{};
    for (std::size_t axis = 0; axis < N; ++axis) {
      float index = std::floor((a_point[axis] - m_min[axis]) / m_cell);
      const float last = static_cast<float>(m_cells[axis] - 1);
      // Clamping keeps the cell inside the grid. A point on the upper edge of a 10-unit box with
      // 1-unit cells computes index 10 and goes into the last cell, 9. The negated test sends NaN
      // to cell 0 along with negative values.
      if (!(index >= 0.0f)) index = 0.0f;
      if (index > last) index = last;
      cell[axis] = static_cast<std::int64_t>(index);
    }
    return cell;
  }

  std::size_t Flat(const std::array<std::int64_t, N>& a_cell) const {
    std::int64_t flat = 0;
    // Axis 0 varies fastest. With 4 by 3 cells, cell (1, 2) becomes 2 * 4 + 1 = 9. The loop tests
    // before it decrements, so the unsigned axis does not wrap inside the body.
    for (std::size_t axis = N; axis-- > 0;) flat = flat * m_cells[axis] + a_cell[axis];
    return static_cast<std::size_t>(flat);
  }

  Point m_min{};
  float m_cell = 1.0f;
  std::array<std::int64_t, N> m_cells{};
  std::vector<std::int32_t> m_grid;
  // In order of acceptance, which is also the order of the returned points. The grid and the
  // active list refer to it by index, so points must not be removed or reordered.
  std::vector<Point> m_points;
  std::vector<std::size_t> m_active;
};

// Only logs; the samplers return their empty result themselves.
void ReportTooFine(float a_minDistance) {
  engine::Log::Error(fmt::format(
      "A minimum distance of {} is too small for the box: the sampling grid would exceed {} cells; no points were made.",
      a_minDistance, PointSampling::kMaxGridCells));
}

// The shared loop: while points are active, pick one and try up to max(1, samples)
// candidates around it; the first valid one is added, and a point whose every try failed
// stops being active (the others keep their order).
template <std::size_t N, class Candidate, class Valid>
void RunPoisson(RandomSource& a_random, PoissonGrid<N>& a_grid, int a_rejectionSamples, Candidate a_candidate,
                Valid a_valid) {
  const int tries = std::max(1, a_rejectionSamples);
  std::vector<std::size_t>& active = a_grid.Active();
  // Each round either adds a point or retires one. The minimum distance limits how many points fit
  // in the box, so the retirements win in the end.
  while (!active.empty()) {
    const int picked = a_random.RangeInt(0, static_cast<int>(active.size()));
    // Keeps the slot valid even for a source that returns the excluded upper end: 5 out of 5
    // active points becomes slot 4.
    const std::size_t slot = std::min(static_cast<std::size_t>(std::max(0, picked)), active.size() - 1);
    // A copy, since Add may reallocate the points while this round is running.
    const auto origin = a_grid.Points()[active[slot]];
    bool added = false;
    for (int attempt = 0; attempt < tries && !added; ++attempt) {
      const auto candidate = a_candidate(origin);
      if (a_valid(candidate)) {
        a_grid.Add(candidate);
        added = true;
      }
    }
    // Erasing in place instead of swapping with the last element keeps the order, on which the
    // meaning of later picks depends.
    if (!added) active.erase(active.begin() + static_cast<std::ptrdiff_t>(slot));
  }
}

}  // namespace

std::vector<Vec2> PointSampling::GetPointsInsideCollider(RandomSource& a_random, const ColliderBounds& a_collider,
                                                         int a_totalPoints, float a_randomness) {
  return GetPointsInsideBounds(a_random, a_collider.WorldBounds(), a_totalPoints, a_randomness);
}

std::vector<Vec2> PointSampling::GetPointsInsideBounds(RandomSource& a_random, const Bounds& a_bounds,
                                                       int a_totalPoints, float a_randomness) {
  std::vector<Vec2> points;
  if (a_totalPoints < 1) return points;
  // Ten points give ceil(3.16) = 4 rows and ceil(10 / 4) = 3 columns, so 12 cells of which the
  // last two stay empty.
  const float rowsUp = std::ceil(std::sqrt(static_cast<float>(a_totalPoints)));
  const int rows = static_cast<int>(rowsUp);
  const int columns = static_cast<int>(std::ceil(static_cast<float>(a_totalPoints) / rowsUp));
  const Vec3 low = a_bounds.Min();
  const Vec3 size = a_bounds.Size();
  const float width = size.x / static_cast<float>(columns);
  const float height = size.y / static_cast<float>(rows);
  const std::size_t total = static_cast<std::size_t>(a_totalPoints);
  // Capped, so that a huge count does not claim its memory up front; the vector grows past 4096
  // when needed.
  points.reserve(std::min<std::size_t>(total, 4096));
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      // Cells fill row by row from the low corner, so a surplus leaves the end of the top row
      // bare.
      if (points.size() >= total) return points;
      // A randomness of 0 leaves points at their cell centres and 1 spreads them over the whole
      // cell. Above 1 they can leave the cell, and at the border the box. Both numbers are drawn
      // even at 0.
      const float jitterX = width * 0.5f * a_randomness;
      const float x = a_random.RangeFloat(-jitterX, jitterX);
      const float jitterY = height * 0.5f * a_randomness;
      const float y = a_random.RangeFloat(-jitterY, jitterY);
      points.push_back({low.x + width * (static_cast<float>(j) + 0.5f) + x,
                        low.y + height * (static_cast<float>(i) + 0.5f) + y});
    }
  }
  return points;
}

std::vector<Vec3> PointSampling::PoissonDiscDistribution(RandomSource& a_random, const Bounds& a_bounds,
                                                         float a_minDistance, int a_rejectionSamples) {
  std::vector<Vec3> result;
  const Vec3 size = a_bounds.Size();
  // Written as negated comparisons so that NaN is refused as well. A box without depth gives no
  // points here; the XY sampler accepts it.
  if (!(a_minDistance > 0.0f) || !(size.x > 0.0f) || !(size.y > 0.0f) || !(size.z > 0.0f)) return result;
  const Vec3 low = a_bounds.Min();
  const Vec3 high = a_bounds.Max();
  PoissonGrid<3> grid;
  // Dividing by the square root of 3 makes the diagonal of a cubic cell equal to the minimum
  // distance.
  if (!grid.Make({low.x, low.y, low.z}, {size.x, size.y, size.z}, a_minDistance / 1.7320508f)) {
    ReportTooFine(a_minDistance);
    return result;
  }
  const float x = a_random.RangeFloat(low.x, high.x);
  const float y = a_random.RangeFloat(low.y, high.y);
  const float z = a_random.RangeFloat(low.z, high.z);
  grid.Add({x, y, z});
  const float minSquared = a_minDistance * a_minDistance;
  RunPoisson(
      a_random, grid, a_rejectionSamples,
      [&](const PoissonGrid<3>::Point& a_origin) {
        // The direction is drawn before the distance, and every attempt uses both draws even if
        // its candidate is then rejected.
        const Vec3 direction = a_random.OnUnitSphere();
        const float distance = a_random.RangeFloat(a_minDistance, a_minDistance * 2.0f);
        const Vec3 candidate = Vec3{a_origin[0], a_origin[1], a_origin[2]} + direction * distance;
        return PoissonGrid<3>::Point{candidate.x, candidate.y, candidate.z};
      },
      [&](const PoissonGrid<3>::Point& a_candidate) {
        // The box test comes first, so the neighbour search is skipped for candidates outside,
        // which CellOf would otherwise clamp into an edge cell.
        return a_bounds.Contains({a_candidate[0], a_candidate[1], a_candidate[2]}) &&
               grid.IsFarFromOthers(a_candidate, minSquared);
      });
  result.reserve(grid.Points().size());
  for (const auto& p : grid.Points()) result.push_back({p[0], p[1], p[2]});
  return result;
}

std::vector<Vec2> PointSampling::PoissonDiscDistributionXY(RandomSource& a_random, const Bounds& a_bounds,
                                                           float a_minDistance, int a_rejectionSamples) {
  std::vector<Vec2> result;
  const Vec3 size = a_bounds.Size();
  // Depth is not checked because it plays no part in the plane.
  if (!(a_minDistance > 0.0f) || !(size.x > 0.0f) || !(size.y > 0.0f)) return result;
  const Vec3 low = a_bounds.Min();
  const Vec3 high = a_bounds.Max();
  PoissonGrid<2> grid;
  // For a square cell the divisor is the square root of 2, by the same diagonal rule.
  if (!grid.Make({low.x, low.y}, {size.x, size.y}, a_minDistance / 1.4142135f)) {
    ReportTooFine(a_minDistance);
    return result;
  }
  const float x = a_random.RangeFloat(low.x, high.x);
  const float y = a_random.RangeFloat(low.y, high.y);
  grid.Add({x, y});
  const float minSquared = a_minDistance * a_minDistance;
  RunPoisson(
      a_random, grid, a_rejectionSamples,
      [&](const PoissonGrid<2>::Point& a_origin) {
        // One draw picks the angle over a full turn and the next the distance, between one and two
        // minimum distances from the origin point.
        const float angle = 6.2831855f * a_random.RangeFloat(0.0f, 1.0f);
        const float distance = a_random.RangeFloat(a_minDistance, a_minDistance * 2.0f);
        return PoissonGrid<2>::Point{a_origin[0] + distance * std::cos(angle), a_origin[1] + distance * std::sin(angle)};
      },
      [&](const PoissonGrid<2>::Point& a_candidate) {
        // Tests x and y alone; Bounds::Contains would also need a z.
        const bool inside = low.x <= a_candidate[0] && a_candidate[0] <= high.x && low.y <= a_candidate[1] &&
                            a_candidate[1] <= high.y;
        return inside && grid.IsFarFromOthers(a_candidate, minSquared);
      });
  result.reserve(grid.Points().size());
  for (const auto& p : grid.Points()) result.push_back({p[0], p[1]});
  return result;
}

// Returns exactly the count asked for when the input is usable, by adding in each round the
// candidate whose nearest neighbour is farthest away. Every candidate is measured against all the
// points so far, so the work grows with the square of the count.
std::vector<Vec2> PointSampling::PoissonDiscDistributionXYByCount(RandomSource& a_random, const Bounds& a_bounds,
                                                                  int a_totalPoints, int a_candidatesPerPoint) {
  std::vector<Vec2> points;
  const Vec3 size = a_bounds.Size();
  if (a_totalPoints < 1 || !(size.x > 0.0f) || !(size.y > 0.0f)) return points;
  const std::size_t total = static_cast<std::size_t>(a_totalPoints);
  const int candidates = std::max(1, a_candidatesPerPoint);
  points.reserve(std::min<std::size_t>(total, 4096));
  // The first point has no neighbours to keep away from, so it is taken as drawn.
  points.push_back(Geometry::RandomPointInBoundsXY(a_random, a_bounds));
  while (points.size() < total) {
    Vec2 best;
    float bestDistance = 0.0f;
    for (int k = 0; k < candidates; ++k) {
      const Vec2 candidate = Geometry::RandomPointInBoundsXY(a_random, a_bounds);
      float nearest = std::numeric_limits<float>::infinity();
      // Squared distances rank the same as real ones, which saves the square root.
      for (const Vec2& p : points) nearest = std::min(nearest, (candidate - p).SqrLength());
      // The first candidate is taken unconditionally, so best is set even if every candidate lands
      // on an existing point and scores 0. Ties keep the earlier one: scores of 4, 9 and 9 choose
      // the second.
      if (k == 0 || nearest > bestDistance) {
        best = candidate;
        bestDistance = nearest;
      }
    }
    points.push_back(best);
  }
  return points;
}

}  // namespace Ferrule
