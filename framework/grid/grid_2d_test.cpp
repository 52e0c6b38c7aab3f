/*
 * Pins down how a Grid2D maps between cells and world points, what placing and removing objects do
 * to its cell array, and which free cell its searches choose. Each test builds its own small grid,
 * so nothing carries over between tests. Objects come from the fixture's helpers, which put a
 * GridObject on a new scene object and, when asked, place it. The expected coordinates follow from
 * the grid being centred on the origin, so they can be worked out from width, height and cell
 * size. Rules with many ties or edges are checked through tables of cases.
 */
#include "framework/grid/grid_2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "framework/testing/scripted_random.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/debug_lines.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

using ::testing::ElementsAre;

constexpr Int2 kNone = Grid2D::NON_VALID_GRID_POS;

class Grid2DTest : public engine::testing::RuntimeTest {
 protected:
  // An object of a_size whose lower-left cell is a_cell (not yet placed).
  GridObject* MakeObject(Int2 a_cell, Int2 a_size, bool a_static = false) {
    GridObject* object = engine::SceneObject::Create("Block")->AddComponent<GridObject>();
    object->gridPosition = a_cell;
    object->sizeInCells = a_size;
    object->isStatic = a_static;
    return object;
  }
  GridObject* Place(Grid2D& a_grid, Int2 a_cell, Int2 a_size, bool a_static = false) {
    GridObject* object = MakeObject(a_cell, a_size, a_static);
    // A fatal ASSERT cannot be used in a function that returns a value, so a refused placement is
    // recorded as a failure and the object is still returned.
    EXPECT_TRUE(a_grid.SetGridObject(object));
    return object;
  }
};

TEST_F(Grid2DTest, CellsAreCentredOnTheOrigin) {
  const Grid2D grid(3, 2, 1.0f);
  bool valid = false;
  // A cell centre is (index - (count - 1) / 2) * cell size: x is (0 - 1) * 1 = -1 and y is (0 -
  // 0.5) * 1 = -0.5.
  EXPECT_EQ(grid.GetWorldPosition(0, 0, valid), engine::Vec2(-1.0f, -0.5f));
  EXPECT_TRUE(valid);
  EXPECT_EQ(grid.GetWorldPosition(2, 1, valid), engine::Vec2(1.0f, 0.5f));
  EXPECT_TRUE(valid);
  EXPECT_EQ(grid.GetWorldPosition(3, 1, valid), engine::Vec2(2.0f, 0.5f)) << "computed off the grid too";
  EXPECT_FALSE(valid);

  // Four columns of size 2 put the first centre at (0 - 1.5) * 2 = -3, and a single row lies at 0.
  const Grid2D wide(4, 1, 2.0f);
  EXPECT_EQ(wide.GetWorldPosition(0, 0, valid), engine::Vec2(-3.0f, 0.0f));
}

TEST_F(Grid2DTest, WorldPointsMapToTheNearestCell) {
  const Grid2D grid(3, 2, 1.0f);
  struct Case {
    engine::Vec3 point;
    Int2 cell;
  };
  // With a cell size of 1, the cell is the point plus (1, 0.5), rounded with halves going to the
  // even number: x 0.5 gives 1.5 and so 2, x -0.5 gives 0.5 and so 0. For the misses, x 1.6 rounds
  // to column 3 and y -1.1 to row -1.
  const Case cases[] = {
      {{-1.0f, -0.5f}, {0, 0}},
      {{0.9f, 0.4f}, {2, 1}},
      {{0.5f, 0.0f}, {2, 0}},    // halfway between cells 1 and 2: the even one
      {{-0.5f, -0.5f}, {0, 0}},  // halfway between cells 0 and 1
      {{-0.5f, 0.0f}, {0, 0}},   // halfway on both axes
      {{1.6f, 0.0f}, kNone},     // right of the grid
      {{0.0f, -1.1f}, kNone},    // below it
      {{1e30f, 0.0f}, kNone},    // far beyond the integer range
  };
  for (const Case& test : cases) {
    // Starts true so that a point off the grid passes only if the call clears the flag.
    bool valid = true;
    EXPECT_EQ(grid.GetGridPosition(test.point, valid), test.cell) << test.point.x << ", " << test.point.y;
    EXPECT_EQ(valid, !(test.cell == kNone));
  }
}

TEST_F(Grid2DTest, LimitsNarrowTheValidCells) {
  Grid2D grid(4, 4, 1.0f);
  // The limits are in cells: x from 1 through 2 and y from 0 up to 2.5, so row 2 passes and row 3
  // does not.
  grid.m_limits = {1.0f, 2.0f, 0.0f, 2.5f};
  EXPECT_FALSE(grid.IsValidGridPos(0, 0));
  EXPECT_TRUE(grid.IsValidGridPos(1, 0));
  EXPECT_TRUE(grid.IsValidGridPos(2, 2));
  EXPECT_FALSE(grid.IsValidGridPos(2, 3));
  EXPECT_FALSE(grid.IsValidGridPos(3, 1));
  EXPECT_FALSE(grid.IsValidGridPos(-1, 1)) << "the grid itself still bounds the limits";
}

TEST_F(Grid2DTest, ADegenerateGridHasNoValidCell) {
  const Grid2D flat(3, 2, 0.0f);  // every point divides by a zero cell size
  bool valid = true;
  EXPECT_EQ(flat.GetGridPosition({0.0f, 0.0f}, valid), kNone);
  EXPECT_FALSE(valid);
  // The search starts from the cell of the point, and here there is none to start from.
  EXPECT_EQ(flat.GetNearestFreeCell({0.0f, 0.0f}, true, 3), kNone);

  Grid2D negative(-2, 3, 1.0f);
  EXPECT_TRUE(negative.GridArray().empty());
  EXPECT_FALSE(negative.IsCellFree({0, 0}));
}

TEST_F(Grid2DTest, PlacingWritesTheFootprintUpToTheFirstInvalidCell) {
  Grid2D grid(3, 2, 1.0f);
  // Columns 2 and 3 are asked for, but the last one is 2. Cells are written column by column, so
  // both rows of column 2 are filled before column 3 is refused, and they are not rolled back.
  GridObject* wide = MakeObject({2, 0}, {2, 2});
  EXPECT_FALSE(grid.SetGridObject(wide));
  EXPECT_EQ(grid.GetGridObject(2, 0), wide);
  EXPECT_EQ(grid.GetGridObject(2, 1), wide) << "written before the placement left the grid";
  EXPECT_TRUE(grid.IsCellFree({1, 0}));

  // Covers (1, 0) and (2, 0), so the earlier object loses one of its two cells and keeps the
  // other.
  GridObject* replacing = Place(grid, {1, 0}, {2, 1});
  EXPECT_EQ(grid.GetGridObject(1, 0), replacing);
  EXPECT_EQ(grid.GetGridObject(2, 0), replacing) << "placing does not test for free cells";
  EXPECT_EQ(grid.GetGridObject(2, 1), wide);

  // Here the very first cell is invalid, so nothing is written.
  EXPECT_FALSE(grid.SetGridObject(MakeObject({-1, 0}, {1, 1})));
  EXPECT_FALSE(grid.SetGridObject(nullptr));
  EXPECT_TRUE(grid.SetGridObject(MakeObject({0, 1}, {0, 3}))) << "an empty footprint writes nothing";
  EXPECT_TRUE(grid.IsCellFree({0, 1}));
}

TEST_F(Grid2DTest, FreeCellsAreValidAndHoldNoLiveObject) {
  Grid2D grid(3, 2, 1.0f);
  GridObject* block = Place(grid, {0, 0}, {2, 1});
  EXPECT_FALSE(grid.AreCellsFree({0, 0}, {1, 1}));
  EXPECT_FALSE(grid.AreCellsFree({1, 1}, {2, 2})) << "reaches past the top";
  EXPECT_TRUE(grid.AreCellsFree({0, 1}, {3, 1}));
  EXPECT_TRUE(grid.AreCellsFree({5, 5}, {0, 1})) << "an empty size asks nothing";
  // 2 + INT_MAX does not fit an int, so the far column cannot be found by a plain sum. With a
  // height of 0 no cell is asked for; with a height of 1 the area leaves the grid at column 3.
  EXPECT_TRUE(grid.AreCellsFree({2, 0}, {INT_MAX, 0}));
  EXPECT_FALSE(grid.AreCellsFree({2, 0}, {INT_MAX, 1}));
  EXPECT_FALSE(grid.IsCellFree({3, 0}));

  // No removal is called on the grid: the cells must read as free and null just because their
  // object is gone.
  engine::Destroy(&block->Owner(), true);
  EXPECT_TRUE(grid.IsCellFree({0, 0})) << "a destroyed object leaves its cells";
  EXPECT_EQ(grid.GetGridObject(1, 0), nullptr);
}

TEST_F(Grid2DTest, CellsBeyondTheArrayHoldNothing) {
  Grid2D grid(2, 2, 1.0f);
  grid.SetWidth(3);  // the array keeps its two columns
  // SetWidth moves the bound that validity is tested against but not the array, so column 2 is
  // valid with no cell behind it. Such a cell must count as not free, refuse a placement and look
  // up as null.
  EXPECT_TRUE(grid.IsValidGridPos(2, 0));
  EXPECT_FALSE(grid.IsCellFree({2, 0}));
  EXPECT_FALSE(grid.SetGridObject(MakeObject({1, 0}, {2, 1})));
  EXPECT_EQ(grid.GetGridObject(2, 0), nullptr);
}

TEST_F(Grid2DTest, RemovingEmptiesTheWholeFootprint) {
  Grid2D grid(4, 3, 1.0f);
  GridObject* block = Place(grid, {1, 0}, {2, 2});
  GridObject* pillar = Place(grid, {0, 0}, {1, 3}, true);

  EXPECT_EQ(grid.RemoveObjectFromGrid({0, 2}), nullptr) << "static";
  EXPECT_EQ(grid.GetGridObject(0, 1), pillar);
  EXPECT_EQ(grid.RemoveObjectFromGrid({3, 2}), nullptr) << "empty cell";

  // The cell asked for is not the object's own gridPosition. Removal finds the object in the cell,
  // then clears all four cells of its footprint.
  EXPECT_EQ(grid.RemoveObjectFromGrid({2, 1}), block) << "any cell of the footprint";
  for (const Int2 cell : {Int2{1, 0}, Int2{2, 0}, Int2{1, 1}, Int2{2, 1}}) EXPECT_TRUE(grid.IsCellFree(cell));
  EXPECT_EQ(grid.GetGridObject(0, 0), pillar);
}

TEST_F(Grid2DTest, RemovingAnObjectThatReachesPastTheGridEmptiesItsCellsOnTheGrid) {
  Grid2D grid(3, 2, 1.0f);
  GridObject* wide = MakeObject({2, 0}, {INT_MAX, 2});
  // The refusal is part of the setup: it leaves the object in both cells of column 2. Removing it
  // must then stop at the grid's edge, although its width runs on to INT_MAX columns.
  ASSERT_FALSE(grid.SetGridObject(wide));
  EXPECT_EQ(grid.RemoveObjectFromGrid({2, 1}), wide);
  EXPECT_TRUE(grid.IsCellFree({2, 0}));
  EXPECT_TRUE(grid.IsCellFree({2, 1}));
}

TEST_F(Grid2DTest, OccupiedCellsListTheFootprintXOuter) {
  Grid2D grid(3, 2, 1.0f);
  Place(grid, {1, 0}, {2, 2});
  EXPECT_THAT(grid.GetObjectOccupiedCells({2, 1}), ElementsAre(Int2{1, 0}, Int2{1, 1}, Int2{2, 0}, Int2{2, 1}));
  EXPECT_TRUE(grid.GetObjectOccupiedCells({0, 0}).empty());
  // The point maps to (1, 1): 0.1 + 1 rounds to 1 and 0.4 + 0.5 rounds to 1. Its z of 7 plays no
  // part, and the returned centres have a z of 0.
  EXPECT_THAT(grid.GetObjectOccupiedCellsWorldPos({0.1f, 0.4f, 7.0f}),
              ElementsAre(engine::Vec3(0.0f, -0.5f, 0.0f), engine::Vec3(0.0f, 0.5f, 0.0f), engine::Vec3(1.0f, -0.5f, 0.0f),
                          engine::Vec3(1.0f, 0.5f, 0.0f)));
  EXPECT_TRUE(grid.GetObjectOccupiedCellsWorldPos({5.0f, 0.0f}).empty());
}

TEST_F(Grid2DTest, NearestFreeCellSearchesTheCrossOrTheSquare) {
  Grid2D grid(5, 5, 1.0f);  // cell (2, 2) is centred on the origin
  EXPECT_EQ(grid.GetNearestFreeCell({0.2f, -0.1f}, false, 2), (Int2{2, 2})) << "its own free cell, at distance 0 or not";

  Place(grid, {1, 1}, {3, 3});  // the centre and its eight neighbours
  struct Case {
    engine::Vec3 point;
    bool diagonals;
    int depth;
    Int2 cell;
  };
  // Distance is measured from the point, not from the centre of its cell. From (0.3, 0), cell (4,
  // 2) at world (2, 0) is 1.7 away, (2, 4) about 2.02 and (0, 2) 2.3, so the right arm wins.
  const Case cases[] = {
      {{0.0f, 0.0f}, false, 1, kNone},    // the cross of one step is all taken
      {{0.0f, 0.0f}, false, 2, {2, 4}},   // four cells tie; (x, y + j) of the first row is listed first
      {{0.3f, 0.0f}, false, 2, {4, 2}},   // nearer to the right arm
      {{-0.3f, 0.0f}, false, 2, {0, 2}},  // nearer to the left arm
      {{-0.1f, -0.4f}, false, 2, {2, 0}},
      {{0.0f, 0.0f}, true, -1, kNone},    // no candidates
      {{9.0f, 0.0f}, true, 3, kNone},     // off the grid
      {{0.6f, 0.6f}, true, 1, {3, 4}},    // searched from cell (3, 3); (3, 4) ties with (4, 3) and comes first
      {{0.6f, 0.6f}, true, INT_MAX, {3, 4}},  // a deep search gives what a search of the whole grid gives
  };
  for (const Case& test : cases) {
    EXPECT_EQ(grid.GetNearestFreeCell(test.point, test.diagonals, test.depth), test.cell)
        << test.point.x << ", " << test.point.y << " diagonals " << test.diagonals << " depth " << test.depth;
  }
}

TEST_F(Grid2DTest, NearestFreeCellReachesDiagonalsOnlyWhenAsked) {
  Grid2D grid(3, 3, 1.0f);  // the cross through the centre is taken, the corners are free
  Place(grid, {0, 1}, {3, 1});
  Place(grid, {1, 0}, {1, 1});
  Place(grid, {1, 2}, {1, 1});
  EXPECT_EQ(grid.GetNearestFreeCell({0.4f, 0.4f}, false, 1), kNone);
  EXPECT_EQ(grid.GetNearestFreeCell({0.4f, 0.4f}, true, 1), (Int2{2, 2}));
  // The point still rounds to the centre cell. Corner (0, 2) at world (-1, 1) is about 0.92 away,
  // and the next nearest corner, (0, 0), about 1.43.
  EXPECT_EQ(grid.GetNearestFreeCell({-0.4f, 0.3f}, true, 1), (Int2{0, 2}));
}

TEST_F(Grid2DTest, NearestFreeCellWithEveryCandidateTaken) {
  Grid2D grid(2, 2, 1.0f);
  Place(grid, {0, 0}, {2, 2});
  // A depth of 5 reaches past every edge of this grid, so the search has to skip cells that are
  // off the grid as well as taken ones.
  EXPECT_EQ(grid.GetNearestFreeCell({0.0f, 0.0f}, true, 5), kNone);
}

TEST_F(Grid2DTest, NearestFromListKeepsTheEarlierOnATie) {
  Grid2D grid(3, 1, 1.0f);
  Place(grid, {1, 0}, {1, 1});
  // The closest entry is taken and the second is off the grid. The last two are both 1 away from
  // the origin, so their order in the list decides.
  const std::vector<Int2> list{{1, 0}, {7, 0}, {2, 0}, {0, 0}};
  EXPECT_EQ(grid.GetNearestFromList({0.0f, 0.0f}, &list), (Int2{2, 0})) << "taken and invalid cells are skipped";
  EXPECT_EQ(grid.GetNearestFromList({0.0f, 0.0f}, nullptr), kNone);

  // The cell is free and valid but exactly 1000 away from the point, so distance alone rules it
  // out.
  Grid2D huge(1, 1, 2000.0f);  // its only cell lies farther than the search ever looks
  const std::vector<Int2> only{{0, 0}};
  EXPECT_EQ(huge.GetNearestFromList({1000.0f, 0.0f}, &only), kNone);
}

TEST_F(Grid2DTest, RandomCellsComeFromTheWholeGrid) {
  testing::ScriptedRandom random{0.99f, 0.0f};
  Grid2D grid(4, 3, 1.0f);
  grid.SetRandom(&random);
  // Each scripted fraction is scaled by its maximum and cut to a whole cell: 0.99 * 4 = 3.96 gives
  // column 3. The column is drawn before the row, as the maxima below show.
  EXPECT_EQ(grid.GetRndPos(), (Int2{3, 0}));
  ASSERT_EQ(random.Draws().size(), 2u);
  EXPECT_EQ(random.Draws()[0].max, 4.0);
  EXPECT_EQ(random.Draws()[1].max, 3.0);
}

TEST_F(Grid2DTest, DebugGridDrawsEveryCellEdgeAndTheBorder) {
  Grid2D grid(3, 2, 1.0f);
  grid.DrawDebugGrid({1.0f, 0.0f, 0.0f, 1.0f}, 2.0f);
  const std::vector<engine::DebugLines::Line> lines = engine::DebugLines::Current();
  // Each of the 6 cells draws its left and bottom edge, 12 lines, and the top and right borders
  // close the grid, which makes 14.
  ASSERT_EQ(lines.size(), 3u * 2u * 2u + 2u);
  // Matches a line in one direction only, so the expected ends must be given in the order they are
  // drawn.
  auto has = [&](engine::Vec2 a_from, engine::Vec2 a_to) {
    for (const auto& line : lines) {
      if (line.from.XY() == a_from && line.to.XY() == a_to) return true;
    }
    return false;
  };
  EXPECT_TRUE(has({-1.5f, 0.0f}, {-1.5f, 1.0f})) << "left edge of the top row";
  EXPECT_TRUE(has({0.5f, 0.0f}, {1.5f, 0.0f})) << "bottom edge of the top right cell";
  EXPECT_TRUE(has({-1.5f, 1.0f}, {1.5f, 1.0f})) << "top border";
  EXPECT_TRUE(has({1.5f, -1.0f}, {1.5f, 1.0f})) << "right border";
  EXPECT_EQ(lines.front().color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));

  // The number of frames has to span more than the two seconds passed to DrawDebugGrid; change the
  // two together.
  Frames(130);
  EXPECT_TRUE(engine::DebugLines::Current().empty()) << "gone after their two seconds";
}

}  // namespace
}  // namespace Ferrule
