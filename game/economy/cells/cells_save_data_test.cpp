// The stored board record: its exact JSON form, the validity rule, and loading: the legacy
// plain value, lengths that outlive the configuration, and the tolerant reading that keeps
// every readable item, fills in what the configuration added and keeps a copy of what it
// could not read.

#include <gmock/gmock.h>

#include <string>

#include "framework/json/json_reader.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/stored_json.h"
#include "game/core/constants/constants.h"
#include "game/economy/cells/cells_save_data.h"
#include "game/economy/cells/cells_save_trigger.h"
#include "game/economy/testing/board_fixture.h"
#include "platform/engine/prefs/prefs.h"

namespace game {
namespace {

using EType = EquipmentData::EType;
namespace SaveKey = Constants::SaveKey;

constexpr ECellType EQUIP = ECellType::EQUIP;
constexpr ECellType INVENTORY = ECellType::INVENTORY;

// The level is the item's amount; the last argument, 0, is its max.
CellItem Gun(std::int32_t a_level) { return std::make_shared<Ferrule::Item>("EQUIPMENT", "MERGE_OBJECT", a_level, 0); }

// Keeps the field order in which items are written, so the text serves both as stored input and in
// the exact comparison of the written record.
std::string GunJson(std::int32_t a_level) {
  return R"({"type":"EQUIPMENT","id":"MERGE_OBJECT","amount":)" + std::to_string(a_level) +
         R"(,"max":0,"TypeIDPair":"EQUIPMENT_MERGE_OBJECT"})";
}

// INVENTORY is added before EQUIP on purpose: the expected text has EQUIP first, which shows that
// Add orders the lists. FORGE_2 covers a max other than 0 and a list without cells, written as [].
TEST(CellsSaveDataTest, TheRecordIsWrittenKindByKindWithNullForEmptyCellsAndReadBackTheSame) {
  CellsSaveData record;
  record.data.emplace();
  CellTypeLists& guns = record.data->FindOrAdd(EType::MERGE_OBJECT);
  // The list is filled in the same statement because the next Add inserts EQUIP in front of it,
  // after which a reference kept to this list would no longer be valid.
  guns.Add(INVENTORY, 3)[1] = Gun(7);
  guns.Add(EQUIP, 2)[0] = Gun(3);
  CellTypeLists& forge = record.data->FindOrAdd(EType::FORGE_2);
  forge.Add(EQUIP, 1)[0] = std::make_shared<Ferrule::Item>("EQUIPMENT", "FORGE_2", 12, 5);
  forge.Add(INVENTORY, 0);

  const std::string expected =
      R"({"data":{"MERGE_OBJECT":{"EQUIP":[)" + GunJson(3) + R"(,null],"INVENTORY":[null,)" + GunJson(7) +
      R"(,null]},"FORGE_2":{"EQUIP":[{"type":"EQUIPMENT","id":"FORGE_2","amount":12,"max":5,"TypeIDPair":"EQUIPMENT_FORGE_2"}],"INVENTORY":[]}}})";
  const std::string text = Ferrule::stored_json::ToText(record);
  EXPECT_EQ(text, expected);

  CellsSaveData read;
  ASSERT_TRUE(Ferrule::stored_json::FromText(text, read));
  EXPECT_TRUE(read.readProblems.empty());
  EXPECT_EQ(Ferrule::stored_json::ToText(read), expected);
  EXPECT_EQ(Ferrule::stored_json::ToText(CellsSaveData{}), R"({"data":null})");
}

TEST(CellsSaveDataTest, ARecordIsValidOnlyWithGunCellsOnTheSquadAndTheBoard) {
  struct Case {
    const char* json;
    bool valid;
  };
  // A null list is never added to the table, so "INVENTORY":null fails the rule just as a missing
  // list does. All ten texts can be read, even {}; validity is a separate question.
  const Case cases[] = {
      {R"({"data":{"MERGE_OBJECT":{"EQUIP":[null],"INVENTORY":[null]}}})", true},
      {R"({"data":{"FORGE_1":{"EQUIP":[null]},"MERGE_OBJECT":{"EQUIP":[null,null],"INVENTORY":[null]}}})", true},
      {R"({"data":{"MERGE_OBJECT":{"EQUIP":[null],"INVENTORY":[]}}})", false},
      {R"({"data":{"MERGE_OBJECT":{"EQUIP":[],"INVENTORY":[null]}}})", false},
      {R"({"data":{"MERGE_OBJECT":{"EQUIP":[null],"INVENTORY":null}}})", false},
      {R"({"data":{"MERGE_OBJECT":{"INVENTORY":[null]}}})", false},
      {R"({"data":{"FORGE_1":{"EQUIP":[null],"INVENTORY":[null]}}})", false},
      {R"({"data":{}})", false},
      {R"({"data":null})", false},
      {R"({})", false},
  };
  for (const Case& c : cases) {
    CellsSaveData record;
    ASSERT_TRUE(Ferrule::stored_json::FromText(c.json, record)) << c.json;
    EXPECT_EQ(CellsSaveDataExtension::IsValid(&record), c.valid) << c.json;
  }
  EXPECT_FALSE(CellsSaveDataExtension::IsValid(nullptr));
}

class CellsLoadTest : public testing::BoardTest {
 protected:
  // Writes through the encrypted path, so the text must parse as JSON. A failed assertion here
  // returns from Store only, and the calling test runs on.
  static void Store(const std::string& a_json) {
    Ferrule::Json json;
    ASSERT_TRUE(Ferrule::ParseJson(a_json, json)) << a_json;
    ASSERT_TRUE(Ferrule::Persistence::SaveEncrypted(SaveKey::CELLS, json));
  }
  std::string Kept() const { return m_stored.DiskString(std::string(SaveKey::CELLS) + "_unreadable"); }
};

// Both forms are stored with different contents to show which one is used: the encrypted one has
// two INVENTORY cells and no gun, the plain one has a single INVENTORY cell and a level 9 gun in
// EQUIP cell 1.
TEST_F(CellsLoadTest, ALegacyPlainRecordIsReadFirstAndReplacedByTheNextSave) {
  Store(R"({"data":{"MERGE_OBJECT":{"EQUIP":[null,null,null,null,null,null],"INVENTORY":[null,null]}}})");
  engine::Prefs::SetString(SaveKey::CELLS, R"({"data":{"MERGE_OBJECT":{"EQUIP":[null,)" + GunJson(9) +
                                               R"(,null,null,null,null],"INVENTORY":[null]}}})");
  engine::Prefs::Save();
  StartBoard();
  EXPECT_EQ(Levels(EQUIP), "- 9 - - - -");
  EXPECT_EQ(Levels(INVENTORY), "-");

  // Raises the gun in cell 1 by one level, so the saved amount below is 9 + 1 = 10.
  Cells().UpdateItemInSlot(EType::MERGE_OBJECT, EQUIP, 1, 1);  // saves
  EXPECT_EQ(m_stored.DiskString(SaveKey::CELLS), "") << "the legacy value is gone";
  CellsSaveData stored;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(SaveKey::CELLS, stored), Ferrule::StoredRead::Loaded);
  ASSERT_TRUE(CellsSaveDataExtension::IsValid(&stored));
  EXPECT_EQ(stored.data->Find(EType::MERGE_OBJECT)->Find(EQUIP)->at(1)->amount, 10);
}

TEST_F(CellsLoadTest, StoredListsKeepTheirLengthsWhateverTheConfigurationSaysNow) {
  // Written when the squad had six cells and the board twenty; the table now has fifteen.
  std::string board;
  // Builds twenty entries with a comma before each but the first: nineteen nulls, then a level 2
  // gun at index 19, beyond the fifteen cells configured now.
  for (int i = 0; i < 20; ++i) board += i == 0 ? (i == 19 ? GunJson(2) : "null") : (i == 19 ? "," + GunJson(2) : ",null");
  Store(R"({"data":{"MERGE_OBJECT":{"EQUIP":[null,null,null,null,null,null],"INVENTORY":[)" + board +
        R"(]},"FORGE_1":{"EQUIP":[null],"INVENTORY":[]}}})");
  StartBoard();
  EXPECT_EQ(Cells().GetCells(EType::MERGE_OBJECT, INVENTORY)->size(), 20u);
  // Inside a fixture test this name finds the fixture's lookup by cell type and index, not the
  // item maker at the top.
  EXPECT_EQ(Gun(INVENTORY, 19)->amount, 2);
  EXPECT_EQ(Cells().GetCells(EType::MERGE_OBJECT, EQUIP)->size(), 6u);
  EXPECT_EQ(Kept(), "") << "nothing was left out";
}

// The stored record already has gun cells, so Load adds the missing kinds but skips
// PlaceInitialEquipment. That is why EQUIP cell 0 stays empty and the forged kinds start without
// an item.
TEST_F(CellsLoadTest, AnOldRecordGainsTheKindsTheConfigurationAddedSoTheForgeCanEquipIntoThem) {
  Store(R"({"data":{"MERGE_OBJECT":{"EQUIP":[null,null,)" + GunJson(4) +
        R"(,null,null,null],"INVENTORY":[null,null,null]}}})");
  StartBoard();
  EXPECT_EQ(Levels(EQUIP), "- - 4 - - -") << "no second initial gun for an old board";
  EXPECT_EQ(Levels(INVENTORY), "- - -");
  for (const EType kind : EquipmentData::kForgedKinds) {
    ASSERT_NE(Cells().GetCells(kind, EQUIP), nullptr) << EquipmentData::NameOf(kind);
    EXPECT_EQ(Cells().GetEquippedItem(kind, 0), nullptr);
  }
  EXPECT_TRUE(Cells().SetItemInSlot(EQUIP, Ferrule::Item("EQUIPMENT", "FORGE_4", 6, 2), 0));
  EXPECT_EQ(Cells().GetEquippedItem(EType::FORGE_4, 0)->amount, 6);
  const CellsTable* table = Cells().Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->kinds.front().first, EType::MERGE_OBJECT) << "stored kinds first, added ones after";
}

struct RecordWithoutGunCells {
  const char* what;
  std::string json;
  const char* squad;
};

class RecordWithoutGunCellsTest : public CellsLoadTest, public ::testing::WithParamInterface<RecordWithoutGunCells> {};

// Without usable gun cells the record is completed, not replaced. MERGE_OBJECT gets new cells,
// fifteen of them in INVENTORY, and so also the initial gun; FORGE_2 keeps its piece because a
// filled cell 0 is never overwritten.
TEST_P(RecordWithoutGunCellsTest, KeepsItsOtherKindsAndGetsTheStartingGun) {
  Store(GetParam().json);
  StartBoard();
  EXPECT_EQ(Levels(EQUIP), GetParam().squad);
  EXPECT_EQ(Cells().GetCells(EType::MERGE_OBJECT, INVENTORY)->size(), 15u);
  ASSERT_NE(Cells().GetEquippedItem(EType::FORGE_2, 0), nullptr) << "the worn piece is kept";
  EXPECT_EQ(*Cells().GetEquippedItem(EType::FORGE_2, 0), Ferrule::Item("EQUIPMENT", "FORGE_2", 8, 3));
}

// A bare member without outer braces, so that each case can splice it into its own object.
const std::string kWornPiece = R"("FORGE_2":{"EQUIP":[{"type":"EQUIPMENT","id":"FORGE_2","amount":8,"max":3}]})";

// In the second case only INVENTORY is empty. Refilling it marks the kind as grown, so the level 1
// gun goes into the free EQUIP cell 0 and the stored level 5 gun stays in cell 1: "1 5 - - - -".
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordWithoutGunCellsTest,
    ::testing::Values(RecordWithoutGunCells{"no gun entry", "{\"data\":{" + kWornPiece + "}}", "1 - - - - -"},
                      RecordWithoutGunCells{"an empty board list",
                                            R"({"data":{"MERGE_OBJECT":{"EQUIP":[null,)" + GunJson(5) +
                                                R"(,null,null,null,null],"INVENTORY":[]},)" + kWornPiece + "}}",
                                            "1 5 - - - -"}));

TEST_F(CellsLoadTest, UnreadableEntriesAreLeftOutOneByOneAndTheRecordIsKeptAside) {
  // Seven entries are bad: the kind LASER, EQUIP cells 1 (a plain string), 2 (another kind's item)
  // and 4 (level -4), the cell type SIDE, INVENTORY cell 1 (an amount that is text) and FORGE_1,
  // which is a number. The null in EQUIP cell 3 is an ordinary empty cell and gives no warning.
  const std::string json = R"({"data":{"LASER":{"EQUIP":[null]},"MERGE_OBJECT":{"EQUIP":[)" + GunJson(3) +
                           R"(,"gun",{"type":"EQUIPMENT","id":"FORGE_1","amount":2,"max":0},null,)" +
                           R"({"type":"EQUIPMENT","id":"MERGE_OBJECT","amount":-4,"max":0},)" + GunJson(6) +
                           R"(],"SIDE":[null],"INVENTORY":[)" + GunJson(2) + R"(,{"amount":"many"}]},"FORGE_1":7}})";
  Store(json);
  StartBoard();
  EXPECT_EQ(Levels(EQUIP), "3 - - - - 6") << "each bad cell stays, empty, in its place";
  EXPECT_EQ(Levels(INVENTORY), "2 -");
  EXPECT_NE(Cells().GetCells(EType::FORGE_1, EQUIP), nullptr) << "a kind that could not be read gets new cells";
  // Only warnings with the reader's own prefix count, so other warnings logged while loading do
  // not disturb the number.
  std::size_t warnings = 0;
  for (const std::string& warning : m_log.Texts(engine::LogLevel::Warning)) {
    warnings += warning.starts_with("Stored board: ") ? 1 : 0;
  }
  EXPECT_EQ(warnings, 7u) << "the kind, four cells, the cell type and the kind that is no object";
  // Compared as parsed values, because the copy is written anew from the parsed record.
  Ferrule::Json kept;
  ASSERT_TRUE(Ferrule::ParseJson(Kept(), kept)) << "the record as it was read is kept";
  Ferrule::Json original;
  ASSERT_TRUE(Ferrule::ParseJson(json, original));
  EXPECT_EQ(kept, original);
}

class UnreadableRecordTest : public CellsLoadTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnreadableRecordTest, IsKeptAsideAndANewBoardIsMade) {
  // Stored as a plain value because Store accepts only text that parses, which "{not json" does
  // not.
  engine::Prefs::SetString(SaveKey::CELLS, GetParam());
  engine::Prefs::Save();
  StartBoard();
  EXPECT_EQ(Levels(EQUIP), "1 - - - - -") << "a new board with the starting gun";
  EXPECT_EQ(Kept(), GetParam());
}

// The first three texts fail as a whole, and the read itself keeps them. The last one loads with
// its only kind left out, so Load keeps the copy and fills the empty table from the configuration;
// the copy equals the text because that has no spaces.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableRecordTest,
                         ::testing::Values("{not json", R"({"data":[1,2]})", "[]", R"({"data":{"MERGE_OBJECT":[]}})"));

}  // namespace
}  // namespace game
