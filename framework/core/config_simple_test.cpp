/*
 * Checks the id index of a configuration table through a small row type. Each test fills the
 * optional list, calls OnEnableRoutine to build the index and then looks rows up, because Get
 * reads the index and not the list. The cases cover shared rows against copies, a missing list, a
 * rebuild, and rows that have to be skipped.
 */
#include "framework/core/config_simple.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

struct SkinRow : IConfigSimpleEntry {
  SkinRow(std::string a_id, int a_price) : id(std::move(a_id)), price(a_price) {}
  std::string id;
  int price = 0;
  // Counts InitMethod calls, so a test can see that one build prepares a row exactly once.
  int prepared = 0;

  std::string GetId() const override { return id; }
  void InitMethod() override { ++prepared; }
};

class SkinsTable : public AConfigSimple<SkinRow> {};

std::shared_ptr<SkinRow> Row(std::string a_id, int a_price) { return std::make_shared<SkinRow>(std::move(a_id), a_price); }

TEST(ConfigSimpleTest, GetHandsOutTheRowOrACopy) {
  SkinsTable table;
  table.data.emplace({Row("red", 10), Row("blue", 20)});
  table.OnEnableRoutine();

  const std::shared_ptr<SkinRow> shared = table.Get("blue", false);
  // Comparing shared pointers compares addresses, so this proves it is the same row and not an
  // equal one.
  EXPECT_EQ(shared, (*table.data)[1]) << "without a copy: the table's own row";
  const std::shared_ptr<SkinRow> copy = table.Get("blue");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, shared);
  EXPECT_EQ(copy->id, "blue");
  EXPECT_EQ(copy->price, 20);
  copy->price = 99;
  EXPECT_EQ(table.Get("blue", false)->price, 20) << "changing a copy leaves the table alone";

  EXPECT_EQ(table.Get("green"), nullptr);
  EXPECT_EQ((*table.data)[0]->prepared, 1);
  EXPECT_EQ((*table.data)[1]->prepared, 1);
}

TEST(ConfigSimpleTest, NoListBuildsNothingAndKeepsAnEarlierBuild) {
  SkinsTable table;
  EXPECT_EQ(table.Get("red"), nullptr) << "not built yet";
  // With no list the routine returns before it creates the index, so IsBuilt stays false.
  table.OnEnableRoutine();
  EXPECT_FALSE(table.IsBuilt());
  EXPECT_EQ(table.Get("red"), nullptr);

  table.data.emplace({Row("red", 10)});
  table.OnEnableRoutine();
  // The index holds its own shared pointers, so dropping the list does not free the row found
  // below.
  table.data.reset();
  table.OnEnableRoutine();
  EXPECT_NE(table.Get("red"), nullptr) << "a rebuild without a list leaves the table as it was";
}

TEST(ConfigSimpleTest, RebuildStartsFromScratch) {
  SkinsTable table;
  table.data.emplace({Row("red", 10)});
  table.OnEnableRoutine();
  // Swapping the row changes only the list; the index knows "red" until the next build replaces
  // the whole map.
  table.data->front() = Row("blue", 20);
  table.OnEnableRoutine();
  EXPECT_EQ(table.Get("red"), nullptr);
  EXPECT_NE(table.Get("blue"), nullptr);
}

TEST(ConfigSimpleTest, BadRowsAreSkippedAndTheRestStillBuild) {
  engine::LogCapture log;
  SkinsTable table;
  // Index 2 repeats the id of index 0 and index 3 is null; "green" comes after both to show that
  // the build goes on.
  table.data.emplace({Row("red", 10), Row("blue", 20), Row("red", 30), std::shared_ptr<SkinRow>(), Row("green", 40)});
  table.OnEnableRoutine();

  EXPECT_EQ(table.Get("red")->price, 10) << "the first row with an id wins";
  EXPECT_NE(table.Get("green"), nullptr) << "rows after a duplicate are not lost";
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "Configuration table has a duplicate key \"red\" (row 2); the row was skipped.",
                              "Configuration table row 3 is empty and was skipped.",
                          }));
}

}  // namespace
}  // namespace Ferrule
