/*
 * Maps between world points and cells and keeps weak references to placed objects in an array of
 * columns. A cell passes two tests: its coordinates must lie within the size and limits, and the
 * array must really hold it, since the size can change without the array. Placement and free-area
 * checks walk a footprint through one shared visitor that stops at the first refusal. Both
 * nearest-cell searches feed candidates to one comparison that carries the best cell so far.
 */
#include "framework/grid/grid_2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "framework/core/random_source.h"
#include "platform/engine/render/debug_lines.h"

namespace Ferrule {
namespace {

// Starting value for the best squared distance, not a plain distance: a free cell is chosen only
// when it lies less than about 1000 units from the point.
constexpr float kNoDistance = 999999.0f;

// Cell arithmetic is done in long long; this check must come before narrowing back to int.
bool FitsInt(long long a_value) {
  return a_value >= std::numeric_limits<std::int32_t>::min() && a_value <= std::numeric_limits<std::int32_t>::max();
}

// The nearest whole cell index, halves to even; none for a value that is not finite or
// lies beyond the integer range (a far point, a zero cell size).
std::optional<long long> NearestIndex(float a_cells) {
  // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const float rounded = std::nearbyint(a_cells);
  // Both bounds are exact as floats, while the largest int is not and would round up to
  // 2147483648, hence the >= on the upper side.
  if (!std::isfinite(rounded) || rounded < -2147483648.0f || rounded >= 2147483648.0f) return std::nullopt;
  return static_cast<long long>(rounded);
}

// Calls a_visit(x, y) for every cell of a footprint, x outer and y inner, until it returns
// false; false then. An empty footprint visits nothing (and costs nothing, however long
// its other side is).
template <class Visit>
bool ForEachCell(Int2 a_origin, Int2 a_size, Visit&& a_visit) {
  if (a_size.x <= 0 || a_size.y <= 0) return true;
  // The long long counters make origin plus offset wide too, so a footprint near the int limit
  // cannot overflow.
  for (long long i = 0; i < a_size.x; ++i) {
    for (long long j = 0; j < a_size.y; ++j) {
      if (!a_visit(a_origin.x + i, a_origin.y + j)) return false;
    }
  }
  return true;
}

}  // namespace

Grid2D::Grid2D(int a_width, int a_height, float a_cellSize)
    : m_width(a_width), m_height(a_height), m_cellSize(a_cellSize) {
  // Negative sizes are clamped first, because converting them to size_t would ask for an enormous
  // array.
  m_gridArray.assign(static_cast<std::size_t>(std::max(a_width, 0)),
                     std::vector<engine::Ref<GridObject>>(static_cast<std::size_t>(std::max(a_height, 0))));
  // Reads the size and cell size set above. The stored offset is what later conversions use, and
  // the size setters do not update it.
  m_originOffset = CalculateOriginOffset();
}

engine::Vec2 Grid2D::CalculateOriginOffset() const {
  // Width 4 with cells of 2 gives 2 × 0.5 × (1 - 4) = -3, so the centres lie at -3, -1, 1 and 3,
  // symmetric about 0.
  return {m_cellSize * 0.5f * (1.0f - static_cast<float>(m_width)), m_cellSize * 0.5f * (1.0f - static_cast<float>(m_height))};
}

bool Grid2D::IsValidGridPos(int a_x, int a_y) const {
  // Compared as floats because the limits may be fractional. With the default limits, index 999 is
  // the last valid one even on a wider grid.
  const float x = static_cast<float>(a_x);
  const float y = static_cast<float>(a_y);
  return m_limits.minX <= x && x <= m_limits.maxX && m_limits.minY <= y && y <= m_limits.maxY && a_x >= 0 && a_y >= 0 &&
         a_x < m_width && a_y < m_height;
}

engine::Vec2 Grid2D::GetWorldPosition(int a_x, int a_y, bool& o_validFlag) const {
  o_validFlag = IsValidGridPos(a_x, a_y);
  return {m_cellSize * static_cast<float>(a_x) + m_originOffset.x, m_cellSize * static_cast<float>(a_y) + m_originOffset.y};
}

Int2 Grid2D::GetGridPosition(const engine::Vec3& a_worldPosition, bool& o_validFlag) const {
  // Inverts GetWorldPosition. With offset -3 and cells of 2, world x = 0 gives 1.5, a tie between
  // cells 1 and 2 that goes to the even index 2.
  const std::optional<long long> x = NearestIndex((a_worldPosition.x - m_originOffset.x) / m_cellSize);
  const std::optional<long long> y = NearestIndex((a_worldPosition.y - m_originOffset.y) / m_cellSize);
  // The && order matters: the indices are read only once both exist, and NearestIndex has already
  // confined them to the int range.
  o_validFlag = x && y && IsValidGridPos(static_cast<int>(*x), static_cast<int>(*y));
  if (!o_validFlag) return NON_VALID_GRID_POS;
  return {static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)};
}

const engine::Ref<GridObject>* Grid2D::Cell(long long a_x, long long a_y) const {
  // Negatives must be rejected before the unsigned cast, which would turn them into huge indices.
  if (a_x < 0 || a_y < 0 || static_cast<unsigned long long>(a_x) >= m_gridArray.size()) return nullptr;
  const auto& column = m_gridArray[static_cast<std::size_t>(a_x)];
  // Tested against this column's own length, since a replaced array may have columns of differing
  // lengths.
  if (static_cast<unsigned long long>(a_y) >= column.size()) return nullptr;
  return &column[static_cast<std::size_t>(a_y)];
}

engine::Ref<GridObject>* Grid2D::Cell(long long a_x, long long a_y) {
  // Reuses the const lookup; casting the const away is legal because this overload runs only on a
  // non-const grid.
  return const_cast<engine::Ref<GridObject>*>(static_cast<const Grid2D*>(this)->Cell(a_x, a_y));
}

bool Grid2D::IsUsable(long long a_x, long long a_y) const {
  // The range checks come first so that the narrowing casts keep the value. The final lookup
  // rejects cells that the size allows but the array lacks.
  return FitsInt(a_x) && FitsInt(a_y) && IsValidGridPos(static_cast<int>(a_x), static_cast<int>(a_y)) && Cell(a_x, a_y);
}

bool Grid2D::SetGridObject(GridObject* a_placeObject) {
  // The object carries its own position and footprint, so both must be set before the call.
  if (!a_placeObject || !IsValidGridPos(a_placeObject->gridPosition)) return false;
  const engine::Ref<GridObject> placed(a_placeObject);
  // Cells are written as they are visited, without rollback. On a 4 × 4 grid a 2 × 2 object at (3,
  // 3) writes that cell, fails at (3, 4) and returns false with (3, 3) still set. An empty
  // footprint writes nothing and returns true.
  return ForEachCell(a_placeObject->gridPosition, a_placeObject->sizeInCells, [&](long long a_x, long long a_y) {
    if (!IsUsable(a_x, a_y)) return false;
    *Cell(a_x, a_y) = placed;
    return true;
  });
}

GridObject* Grid2D::GetGridObject(int a_x, int a_y) const {
  if (!IsValidGridPos(a_x, a_y)) return nullptr;
  const engine::Ref<GridObject>* cell = Cell(a_x, a_y);
  // The cell can be null here even for a valid position, when the grid has grown beyond its array.
  return cell ? cell->Get() : nullptr;
}

bool Grid2D::IsCellFree(Int2 a_gridPosition) const {
  // IsUsable must be tested first: it guarantees that Cell returns a pointer that can be
  // dereferenced.
  return IsUsable(a_gridPosition.x, a_gridPosition.y) && !Cell(a_gridPosition.x, a_gridPosition.y)->Get();
}

bool Grid2D::AreCellsFree(Int2 a_gridPosition, Int2 a_size) const {
  return ForEachCell(a_gridPosition, a_size,
                     [&](long long a_x, long long a_y) { return IsUsable(a_x, a_y) && !Cell(a_x, a_y)->Get(); });
}

GridObject* Grid2D::RemoveObjectFromGrid(Int2 a_gridPosition) {
  GridObject* removed = GetGridObject(a_gridPosition);
  if (!removed || removed->isStatic) return nullptr;
  // The footprint may reach past the grid after a placement that failed part-way; only
  // the cells that exist are emptied.
  const Int2 origin = removed->gridPosition;
  const Int2 size = removed->sizeInCells;
  // Bounded by the array rather than by IsValidGridPos, so cells that a later change of size or
  // limits made invalid are emptied as well. The end is summed in long long to avoid overflow.
  for (long long x = std::max<long long>(origin.x, 0); x < static_cast<long long>(origin.x) + size.x; ++x) {
    if (static_cast<unsigned long long>(x) >= m_gridArray.size()) break;
    auto& column = m_gridArray[static_cast<std::size_t>(x)];
    for (long long y = std::max<long long>(origin.y, 0); y < static_cast<long long>(origin.y) + size.y; ++y) {
      if (static_cast<unsigned long long>(y) >= column.size()) break;
      column[static_cast<std::size_t>(y)].Reset();
    }
  }
  return removed;
}

RandomSource& Grid2D::Random() const { return m_random ? *m_random : RandomSource::Default(); }

Int2 Grid2D::GetRndPos() const {
  // Separate statements fix the draw order, x before y. The cell may be occupied or outside
  // m_limits, as neither is checked.
  const int x = Random().RangeInt(0, m_width);
  const int y = Random().RangeInt(0, m_height);
  return {x, y};
}

void Grid2D::ConsiderCandidate(long long a_x, long long a_y, engine::Vec2 a_point, Int2& io_best,
                               float& io_bestDistance) const {
  if (!IsUsable(a_x, a_y) || Cell(a_x, a_y)->Get()) return;
  bool valid = false;
  const engine::Vec2 centre = GetWorldPosition(static_cast<int>(a_x), static_cast<int>(a_y), valid);
  // Squared distances order cells just as real ones do, without a square root.
  const float distance = (a_point - centre).SqrLength();
  // Strictly less, so the first candidate wins a tie and visiting a cell again changes nothing.
  if (distance < io_bestDistance) {
    io_bestDistance = distance;
    io_best = {static_cast<std::int32_t>(a_x), static_cast<std::int32_t>(a_y)};
  }
}

Int2 Grid2D::GetNearestFreeCell(const engine::Vec3& a_worldPosition, bool a_includeDiagonalCells, int a_searchDepth) const {
  bool valid = false;
  const Int2 start = GetGridPosition(a_worldPosition, valid);
  // The point's own cell has to be valid but may be occupied; the search then moves on to its
  // neighbours.
  if (!valid) return NON_VALID_GRID_POS;
  // The candidates are walked in listing order without building the list. Steps of Width
  // (Height) or more leave the grid on that axis, so they only repeat earlier candidates or
  // name invalid cells: leaving them out changes no result and keeps deep searches cheap.
  const long long depthX = std::min<long long>(a_searchDepth, m_width);
  const long long depthY = std::min<long long>(a_searchDepth, m_height);
  const engine::Vec2 point = a_worldPosition.XY();
  const long long x = start.x;
  const long long y = start.y;
  Int2 best = NON_VALID_GRID_POS;
  float bestDistance = kNoDistance;
  // The order of visits decides ties. If the start cell is taken and its four neighbours are free
  // and equally far, i = 0 with j = 1 comes first and offers (x, y + 1) before the others, so that
  // cell wins. Depth 0 tests only the start cell, and a negative depth tests none.
  for (long long i = 0; i <= depthX; ++i) {
    for (long long j = 0; j <= depthY; ++j) {
      ConsiderCandidate(x - i, y, point, best, bestDistance);
      ConsiderCandidate(x + i, y, point, best, bestDistance);
      ConsiderCandidate(x, y + j, point, best, bestDistance);
      ConsiderCandidate(x, y - j, point, best, bestDistance);
      if (a_includeDiagonalCells) {
        ConsiderCandidate(x - i, y + j, point, best, bestDistance);
        ConsiderCandidate(x + i, y + j, point, best, bestDistance);
        ConsiderCandidate(x - i, y - j, point, best, bestDistance);
        ConsiderCandidate(x + i, y - j, point, best, bestDistance);
      }
    }
  }
  return best;
}

Int2 Grid2D::GetNearestFromList(const engine::Vec3& a_worldPosition, const std::vector<Int2>* a_gridPositions) const {
  Int2 best = NON_VALID_GRID_POS;
  if (!a_gridPositions) return best;
  float bestDistance = kNoDistance;
  // Occupied or invalid entries are skipped inside ConsiderCandidate, so the list may contain
  // them.
  for (const Int2& cell : *a_gridPositions) ConsiderCandidate(cell.x, cell.y, a_worldPosition.XY(), best, bestDistance);
  return best;
}

std::vector<Int2> Grid2D::GetObjectOccupiedCells(Int2 a_position) const {
  std::vector<Int2> cells;
  const GridObject* object = GetGridObject(a_position);
  if (!object) return cells;
  ForEachCell(object->gridPosition, object->sizeInCells, [&](long long a_x, long long a_y) {
    // Only coordinates that do not fit an int are dropped; footprint cells beyond the grid's edge
    // are still listed. Returning true keeps the walk going to the end.
    if (FitsInt(a_x) && FitsInt(a_y)) cells.push_back({static_cast<std::int32_t>(a_x), static_cast<std::int32_t>(a_y)});
    return true;
  });
  return cells;
}

std::vector<engine::Vec3> Grid2D::GetObjectOccupiedCellsWorldPos(const engine::Vec3& a_position) const {
  bool valid = false;
  std::vector<engine::Vec3> positions;
  // The flag needs no check: a point off the grid yields NON_VALID_GRID_POS, which holds no
  // object, so the list comes back empty.
  for (const Int2& cell : GetObjectOccupiedCells(GetGridPosition(a_position, valid))) {
    positions.emplace_back(GetWorldPosition(cell, valid), 0.0f);
  }
  return positions;
}

void Grid2D::DrawDebugGrid(engine::Color a_color, float a_duration) const {
  const engine::Vec2 half{m_cellSize * 0.5f, m_cellSize * 0.5f};
  const engine::Vec2 up{0.0f, m_cellSize};
  const engine::Vec2 right{m_cellSize, 0.0f};
  auto line = [&](engine::Vec2 a_from, engine::Vec2 a_to) {
    engine::DebugLines::DrawLine(engine::Vec3(a_from), engine::Vec3(a_to), a_color, a_duration);
  };
  // Each valid cell draws its left and bottom edges; the top and right borders close it.
  for (int x = 0; x < m_width; ++x) {
    for (int y = 0; y < m_height; ++y) {
      bool valid = false;
      const engine::Vec2 corner = GetWorldPosition(x, y, valid) - half;
      // Cells outside m_limits draw no edges, although the closing border below still spans the
      // full width and height.
      if (!valid) continue;
      line(corner, corner + up);
      line(corner, corner + right);
    }
  }
  bool valid = false;
  // Validity is ignored here because the position is computed either way. For a 4 × 4 grid with
  // cells of 2 this corner is (-4, -4), and the upper right one is (4, 4).
  const engine::Vec2 lowerLeft = GetWorldPosition(0, 0, valid) - half;
  const engine::Vec2 upperLeft = lowerLeft + up * static_cast<float>(m_height);
  const engine::Vec2 lowerRight = lowerLeft + right * static_cast<float>(m_width);
  const engine::Vec2 upperRight = upperLeft + right * static_cast<float>(m_width);
  line(upperLeft, upperRight);
  line(lowerRight, upperRight);
}

}  // namespace Ferrule
