/*
 * Runs the squad inside a battle built by the fixture, with small test classes for the player
 * controller and the board. Start stores an optional record, builds the battle, wires owner, board
 * and squad together and waits until spawning is over; the tests then raise events or call the
 * squad and look at units, guns and the stored record. The SquadDataTest cases need no squad
 * object and check how the skin list is chosen, saved and filtered.
 */
#include "game/battle/squad/player_squad.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/attribute_set.h"
#include "framework/items/item_store.h"
#include "framework/persistence/persistence.h"
#include "game/battle/guns/gun.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/testing/battle_fixture.h"
#include "game/battle/units/unit_player.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/fake_controllers.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/core/scene_object.h"

namespace game {
namespace {

using testing::BattleTest;
namespace Type = Constants::Item::Type;

// The player controller as far as the squad needs it: it begins the squad at the origin.
class SquadOwner : public engine::Component, public IPlayerController {
 public:
  engine::Ref<PlayerSquad> m_squad;
  void BeginPlay() override {
    if (PlayerSquad* squad = m_squad.Get()) squad->BeginPlay({});
  }
  void EndPlay() override {
    if (PlayerSquad* squad = m_squad.Get()) squad->EndPlay();
  }
  IPlayerSquad* Squad() const override { return m_squad.Get(); }
};

// A board whose squad cells hold guns.
class SquadCells : public testing::FakeCellsController {
 public:
  std::map<std::int32_t, Ferrule::Item> m_guns;
  // Squad guns come from m_guns, where a missing key means an empty cell and gives null; other
  // equipment types are left to the base class. The pointer leads into the map, so it is valid
  // until that entry is erased.
  const Ferrule::Item* GetEquippedItem(EquipmentData::EType a_type, std::int32_t a_index) const override {
    if (a_type != EquipmentData::EType::MERGE_OBJECT) return FakeCellsController::GetEquippedItem(a_type, a_index);
    const auto found = m_guns.find(a_index);
    return found == m_guns.end() ? nullptr : &found->second;
  }
};

class PlayerSquadTest : public BattleTest {
 protected:
  // The battle with a squad and a board with a level-1 gun in squad cell 0; with a_stored,
  // that squad record is stored first (the initial items own six skins).
  void Start(std::optional<std::vector<std::string>> a_stored = std::nullopt) {
    // The record must be in place before play begins, since the squad loads it in BeginPlay and
    // does not look again.
    if (a_stored) {
      ASSERT_TRUE(SquadData::Save(SquadData{*a_stored}));
    }
    MainGameMode* mode = BuildBattle();
    m_cells = engine::SceneObject::Create("Cells", &mode->Owner())->AddComponent<SquadCells>();
    m_cells->m_guns[0] = Ferrule::Item(Type::EQUIPMENT, Constants::Item::Id::MERGE_OBJECT, 1, 0);
    engine::SceneObject* player = engine::SceneObject::Create("Player", &mode->Owner());
    m_owner = player->AddComponent<SquadOwner>();
    m_squad = engine::SceneObject::Create("Squad", player)->AddComponent<PlayerSquad>();
    // Set before the battle runs, because SquadOwner::BeginPlay skips a null squad and nothing
    // would spawn.
    m_owner->m_squad = m_squad;
    ASSERT_TRUE(RunUntilPlaying());
    // The squad's BeginPlay returns before its units exist, so the slots can be checked only after
    // the routine has set its flag.
    ASSERT_TRUE(RunUntil([this] { return m_squad->SpawningDone(); }, 60));
  }
  // Ids below ten are padded to two digits: Skins(3) gives SKIN_01, SKIN_02 and SKIN_03.
  static std::vector<std::string> Skins(int a_count) {
    std::vector<std::string> ids;
    for (int i = 1; i <= a_count; ++i) ids.push_back((i < 10 ? "SKIN_0" : "SKIN_") + std::to_string(i));
    return ids;
  }

  const engine::AsyncLoadsAtOnce m_atOnce;
  SquadCells* m_cells = nullptr;
  engine::Ref<SquadOwner> m_owner;
  engine::Ref<PlayerSquad> m_squad;
};

// Without a record the squad falls back on the owned skins. Starting does not write that choice
// back, so the stored text is still empty.
TEST_F(PlayerSquadTest, FirstStartTakesTheOwnedSkinsAndStoresNothing) {
  Start();
  ASSERT_TRUE(m_squad->Data());
  EXPECT_THAT(m_squad->Data()->activeUnits, ::testing::ElementsAreArray(Skins(6)));
  EXPECT_EQ(m_squad->UnitCount(), 6u);
  EXPECT_EQ(StoredRecord(Constants::SaveKey::SQUAD_DATA), "");
  for (std::int32_t slot = 0; slot < 6; ++slot) ASSERT_NE(m_squad->GetUnit(slot), nullptr);
  EXPECT_EQ(m_squad->GetUnit(6), nullptr);
}

TEST_F(PlayerSquadTest, FewerSkinsGiveFewerUnitsAndEverySquadCellIsHandedOut) {
  Start(Skins(3));
  EXPECT_EQ(m_squad->UnitCount(), 3u);
  EXPECT_EQ(m_squad->GetActiveUnitId(2), "SKIN_03");
  // The cells without a unit are reported.
  int reported = 0;
  // Each matching error adds 1; with three units for six cells, slots 3, 4 and 5 are reported,
  // hence 3.
  for (const std::string& error : m_log.Errors()) reported += error == "Something went wrong!";
  EXPECT_EQ(reported, 3);
  const Gun* armed = m_squad->GetUnit(0)->GetComponent<Gun>();
  ASSERT_NE(armed, nullptr);
  ASSERT_NE(armed->GunItem(), nullptr);
  EXPECT_EQ(armed->GunItem()->amount, 1);
  EXPECT_EQ(m_squad->GetUnit(1)->GetComponent<Gun>()->GunItem(), nullptr);
  EXPECT_GT(m_squad->GetTotalDamage(), 0);
  EXPECT_EQ(m_squad->GetTotalDamage(), armed->CurrentDamage());
}

TEST_F(PlayerSquadTest, SlotsStandAtTheirOffsetsFromTheStart) {
  Start();
  // Spacing 0.5 times the factors: 0.5 × 2.5 = 1.25 for slot 0, down to -1.25 for slot 5.
  const std::vector<float> expected = {1.25f, 0.75f, 0.25f, -0.25f, -0.75f, -1.25f};
  for (std::int32_t slot = 0; slot < 6; ++slot) {
    EXPECT_FLOAT_EQ(m_squad->GetSquadUnitPosOffsetByIndex(slot).y, expected[static_cast<std::size_t>(slot)]) << slot;
    EXPECT_FLOAT_EQ(m_squad->GetSquadUnitPosOffsetByIndex(slot).x, 0.0f);
  }
  EXPECT_EQ(m_squad->GetSquadUnitPosOffsetByIndex(6), engine::Vec3{});
  EXPECT_EQ(m_squad->GetSquadUnitPosOffsetByIndex(-1), engine::Vec3{});
}

TEST_F(PlayerSquadTest, AnEquipEventReArmsOnlyItsSlot) {
  Start();
  m_cells->m_guns[2] = Ferrule::Item(Type::EQUIPMENT, Constants::Item::Id::MERGE_OBJECT, 5, 0);
  // Same index but an inventory cell: the squad must ignore it, even though the board already
  // holds a gun for slot 2.
  m_cells->e_onAddItemToCell.Raise(m_cells->m_guns[2], ECellType::INVENTORY, 2);
  EXPECT_EQ(m_squad->GetUnit(2)->GetComponent<Gun>()->GunItem(), nullptr);
  m_cells->e_onAddItemToCell.Raise(m_cells->m_guns[2], ECellType::EQUIP, 2);
  const Ferrule::Item* item = m_squad->GetUnit(2)->GetComponent<Gun>()->GunItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->amount, 5);
  // The entry goes first and the event second, because the squad asks the board again and ignores
  // the event's item, here an empty one.
  m_cells->m_guns.erase(0);
  m_cells->e_onRemoveItemFromCell.Raise(Ferrule::Item(), ECellType::EQUIP, 0);
  EXPECT_EQ(m_squad->GetUnit(0)->GetComponent<Gun>()->GunItem(), nullptr);
}

TEST_F(PlayerSquadTest, SlotQuestionsAndSkinChanges) {
  Start();
  EXPECT_EQ(m_squad->GetUnitIndex(""), -1);
  EXPECT_EQ(m_squad->GetUnitIndex("SKIN_03"), 2);
  EXPECT_EQ(m_squad->GetUnitIndex("SKIN_09"), -1);
  EXPECT_EQ(m_squad->GetActiveUnitId(7), "");
  EXPECT_TRUE(m_squad->HasSkinInActive("SKIN_01"));
  EXPECT_FALSE(m_squad->HasSkinInActive(""));

  std::vector<std::string> raised;
  m_squad->e_onNewUnitInSquad.Add(&Listener(), __LINE__, [&raised](Unit_Player*, std::int32_t a_index, const std::string& a_id) {
    raised.push_back(std::to_string(a_index) + ":" + a_id);
  });
  m_squad->SetNewUnit("", 1);
  // Slot 7 has no unit, so the call ends before the event and the save, as it does for the empty
  // id above.
  m_squad->SetNewUnit("SKIN_09", 7);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(StoredRecord(Constants::SaveKey::SQUAD_DATA), "");

  m_squad->SetNewUnit("SKIN_09", 1);
  EXPECT_THAT(raised, ::testing::ElementsAre("1:SKIN_09"));
  EXPECT_EQ(m_squad->GetActiveUnitId(1), "SKIN_09");
  EXPECT_NE(StoredRecord(Constants::SaveKey::SQUAD_DATA), "");
  // Loading afresh shows that the change reached the store and not just the squad's own copy.
  const std::optional<SquadData> stored = SquadData::Load();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->activeUnits[1], "SKIN_09");
}

TEST_F(PlayerSquadTest, TheMoveCoefficientFollowsTheFirstUnitsSpeed) {
  EXPECT_FLOAT_EQ(PlayerSquad::CalculateSquadMoveCoeff(), 1.0f);  // before play
  Start(Skins(2));
  Unit_Player* first = m_squad->GetUnit(0);
  ASSERT_NE(first, nullptr);
  struct Case {
    float speed;
    float coefficient;
  };
  // 1.5 / 3 gives 0.5 and 1.5 / 1.5 gives 1; zero and negative speeds must fall back to 1 instead
  // of dividing by zero or making the slide time negative.
  for (const Case& c : std::vector<Case>{{3.0f, 0.5f}, {1.5f, 1.0f}, {0.0f, 1.0f}, {-2.0f, 1.0f}}) {
    SCOPED_TRACE(c.speed);
    const std::int32_t speed = static_cast<std::int32_t>(Constants::EAttributes::SPEED);
    first->Attributes()->SetAttribute({speed, 0.0f, c.speed, c.speed});
    EXPECT_FLOAT_EQ(PlayerSquad::CalculateSquadMoveCoeff(), c.coefficient);
  }
}

// The squad goes to its start point and then under the current stage with no frame run in between,
// so a changed unit position could only come from the reparenting.
TEST_F(PlayerSquadTest, StageEventsMoveTheSquadsOriginAndNotItsUnits) {
  Start(Skins(2));
  Stage* current = Current();
  ASSERT_NE(current, nullptr);
  std::vector<engine::Vec3> before;
  for (std::int32_t slot = 0; slot < 2; ++slot) before.push_back(m_squad->GetUnit(slot)->GetTransform().Position());
  Stages().e_onStageEndPlay.Raise(*current);
  Stages().e_onStagePreBegin.Raise(*current);
  EXPECT_EQ(m_squad->Owner().GetTransform().Parent(), &current->Owner().GetTransform());
  EXPECT_EQ(m_squad->GetTransform().LocalPosition(), engine::Vec3{});
  for (std::int32_t slot = 0; slot < 2; ++slot) {
    EXPECT_EQ(m_squad->GetUnit(slot)->GetTransform().Position(), before[static_cast<std::size_t>(slot)]);
  }
}

class SquadDataTest : public BattleTest {};

// Eight ids are added out of order to show that sorting comes before the cut at six, which drops
// SKIN_07 and SKIN_08. MERGE_OBJECT sorts ahead of them all and would take the first place if
// items were not filtered by type.
TEST_F(SquadDataTest, TheDefaultIsTheFirstSixOwnedSkinsInIdOrder) {
  Ferrule::ItemStore store;
  for (const char* id : {"SKIN_08", "SKIN_03", "SKIN_01", "SKIN_07", "SKIN_02", "SKIN_05", "SKIN_04", "SKIN_06"}) {
    store.Add(Ferrule::Item(Type::UNIT, id, 1));
  }
  store.Add(Ferrule::Item(Type::EQUIPMENT, "MERGE_OBJECT", 1));
  EXPECT_THAT(SquadData::New(store).activeUnits, ::testing::ElementsAre("SKIN_01", "SKIN_02", "SKIN_03", "SKIN_04", "SKIN_05", "SKIN_06"));
  EXPECT_TRUE(SquadData::New(Ferrule::ItemStore()).activeUnits.empty());
}

// List order is slot order, so it must survive; the ids are unsorted here to show that loading
// does not sort them.
TEST_F(SquadDataTest, TheRecordRoundTripsThroughItsStoredForm) {
  SquadData data;
  data.activeUnits = {"SKIN_02", "SKIN_01", "SKIN_05"};
  ASSERT_TRUE(SquadData::Save(data));
  const std::optional<SquadData> loaded = SquadData::Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->activeUnits, data.activeUnits);
  Ferrule::Json json = data;
  EXPECT_EQ(json.dump(), R"({"activeUnits":["SKIN_02","SKIN_01","SKIN_05"]})");
}

TEST_F(SquadDataTest, ARecordThatCouldStackUnitsIsClampedToKnownSkins) {
  struct Case {
    std::vector<std::string> stored;
    std::vector<std::string> loaded;
  };
  // Eight known skins are cut to the first six. Unknown and empty ids are dropped before that cut:
  // the third list loses GHOST, which leaves seven, and then SKIN_06. The repeated SKIN_01 keeps
  // both its slots, and an empty list stays empty instead of getting the default.
  const std::vector<Case> cases = {
      {{"SKIN_01", "SKIN_02", "SKIN_03", "SKIN_04", "SKIN_05", "SKIN_06", "SKIN_07", "SKIN_08"},
       {"SKIN_01", "SKIN_02", "SKIN_03", "SKIN_04", "SKIN_05", "SKIN_06"}},
      {{"SKIN_01", "GHOST", "SKIN_03", ""}, {"SKIN_01", "SKIN_03"}},
      {{"GHOST", "SKIN_01", "SKIN_01", "SKIN_02", "SKIN_03", "SKIN_04", "SKIN_05", "SKIN_06"},
       {"SKIN_01", "SKIN_01", "SKIN_02", "SKIN_03", "SKIN_04", "SKIN_05"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.stored));
    SquadData data;
    data.activeUnits = c.stored;
    ASSERT_TRUE(SquadData::Save(data));
    const std::optional<SquadData> loaded = SquadData::Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->activeUnits, c.loaded);
  }
  EXPECT_FALSE(m_log.Texts(engine::LogLevel::Warning).empty());
}

// With no battle built there is no item store to take owned skins from, so Load answers nullopt
// and logs an error instead of returning an empty squad.
TEST_F(SquadDataTest, WithoutRecordOrStoreThereIsNoSquad) {
  EXPECT_EQ(SquadData::Load(), std::nullopt);
  EXPECT_THAT(m_log.Errors(), ::testing::Contains("Failed to load squad data! GAme mode ItemStore doesn't exist!"));
}

}  // namespace
}  // namespace game
