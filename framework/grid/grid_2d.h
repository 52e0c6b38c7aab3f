#pragma once
// Grid2D: a rectangle of square cells centred on the world origin, on which objects that
// cover a rectangle of cells are placed, looked up and removed, and in which the free cell
// nearest to a world point is found. A plain object: its owner keeps it.
//
// Rules callers rely on:
// - Cell (x, y) has its centre at (cellSize * x, cellSize * y) + the origin offset, so that
//   the whole grid is centred on (0, 0).
// - A cell is valid inside [0, Width) x [0, Height) and inside m_limits. Only cells of
//   GridArray can hold an object: after Width or Height grow, the new cells stay empty
//   until GridArray is replaced.
// - Placing does not test whether cells are free (test with AreCellsFree first) and it
//   replaces what was there; a placement that leaves the grid writes the cells before the
//   first invalid one and reports false.
// - Objects are held weakly: a destroyed object leaves its cells free.

#include <vector>

#include "framework/grid/grid_object.h"
#include "framework/utils/int2.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace Ferrule {

class RandomSource;

class Grid2D {
 public:
  // What valid cells are further limited to, compared as floats.
  struct Limits {
    float minX = -999.0f;
    float maxX = 999.0f;
    float minY = -999.0f;
    float maxY = 999.0f;
  };
  // Indexed [x][y].
  using Cells = std::vector<std::vector<engine::Ref<GridObject>>>;

  // Returned where no valid cell exists.
  static constexpr Int2 NON_VALID_GRID_POS{-99999, -99999};

  // An empty grid of a_width x a_height cells (a negative size holds no cells).
  Grid2D(int a_width, int a_height, float a_cellSize);

  int Width() const { return m_width; }
  void SetWidth(int a_width) { m_width = a_width; }
  int Height() const { return m_height; }
  void SetHeight(int a_height) { m_height = a_height; }
  const Cells& GridArray() const { return m_gridArray; }
  void SetGridArray(Cells a_cells) { m_gridArray = std::move(a_cells); }
  float CellSize() const { return m_cellSize; }
  engine::Vec2 OriginOffset() const { return m_originOffset; }

  // Draws come from a_random; null (the default) draws from the program's source.
  void SetRandom(RandomSource* a_random) { m_random = a_random; }

  // The world position of cell (0, 0) for the current size and cell size (not stored).
  engine::Vec2 CalculateOriginOffset() const;

  bool IsValidGridPos(int a_x, int a_y) const;
  bool IsValidGridPos(Int2 a_gridPosition) const { return IsValidGridPos(a_gridPosition.x, a_gridPosition.y); }

  // The centre of the cell, computed for invalid cells as well; o_validFlag tells validity.
  engine::Vec2 GetWorldPosition(int a_x, int a_y, bool& o_validFlag) const;
  engine::Vec2 GetWorldPosition(Int2 a_gridPos, bool& o_validFlag) const {
    return GetWorldPosition(a_gridPos.x, a_gridPos.y, o_validFlag);
  }
  // The cell whose centre is nearest (halves to the even index), or NON_VALID_GRID_POS with
  // the flag clear when that cell is not valid.
  Int2 GetGridPosition(const engine::Vec3& a_worldPosition, bool& o_validFlag) const;

  // Writes the object into every cell of its footprint; see the rules above.
  bool SetGridObject(GridObject* a_placeObject);
  // The object in the cell; null for an empty or invalid cell.
  GridObject* GetGridObject(Int2 a_gridPosition) const { return GetGridObject(a_gridPosition.x, a_gridPosition.y); }
  GridObject* GetGridObject(int a_x, int a_y) const;
  // Valid and holding no live object.
  bool IsCellFree(Int2 a_gridPosition) const;
  // Every cell of the rectangle is free; true for a size of 0 or less on either axis.
  bool AreCellsFree(Int2 a_gridPosition, Int2 a_size) const;
  // Takes the object in that cell off the grid (every cell of its own footprint) and
  // returns it; null when the cell holds no live object or the object is static.
  GridObject* RemoveObjectFromGrid(Int2 a_gridPosition);

  // A uniformly random cell of [0, Width) x [0, Height).
  Int2 GetRndPos() const;
  // The free cell nearest to the point among the cells a_searchDepth steps away from the
  // point's cell along the axes (and, with diagonals, in the whole square around it);
  // NON_VALID_GRID_POS when the point is off the grid or no such cell is free.
  Int2 GetNearestFreeCell(const engine::Vec3& a_worldPosition, bool a_includeDiagonalCells, int a_searchDepth) const;
  // The free cell of the list nearest to the point, the earlier one on a tie;
  // NON_VALID_GRID_POS for a missing list or when none is free.
  Int2 GetNearestFromList(const engine::Vec3& a_worldPosition, const std::vector<Int2>* a_gridPositions) const;

  // The footprint of the object in that cell, x outer and y inner; empty without an object.
  std::vector<Int2> GetObjectOccupiedCells(Int2 a_position) const;
  // The same for the cell under a world point, as cell centres with z = 0.
  std::vector<engine::Vec3> GetObjectOccupiedCellsWorldPos(const engine::Vec3& a_position) const;

  // Draws the cell edges and the outer border as the engine's debug lines.
  void DrawDebugGrid(engine::Color a_color = engine::Color::White(), float a_duration = 0.0f) const;

  Limits m_limits;

 private:
  // The cell of GridArray, or null outside it.
  const engine::Ref<GridObject>* Cell(long long a_x, long long a_y) const;
  engine::Ref<GridObject>* Cell(long long a_x, long long a_y);
  // A valid cell inside GridArray: one that can hold an object.
  bool IsUsable(long long a_x, long long a_y) const;
  // Keeps a_cell as the best when it is free and nearer than the best so far.
  void ConsiderCandidate(long long a_x, long long a_y, engine::Vec2 a_point, Int2& io_best, float& io_bestDistance) const;
  RandomSource& Random() const;

  int m_width = 0;
  int m_height = 0;
  Cells m_gridArray;
  float m_cellSize = 0.0f;
  engine::Vec2 m_originOffset;
  RandomSource* m_random = nullptr;
};

}  // namespace Ferrule
