/*
 * Checks what makes a squad unit rebuild its attribute set and which values come out. Units are
 * spawned through the squad's own controller, then given a recording gun with base damage 10.
 * Changes arrive as they do in play, through MainGameMode::Add or the fake board's event. The gun
 * notes the damage after each rebuild, so the length of its list counts rebuilds and its entries
 * show their results.
 */
#include "game/battle/units/unit_player.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/battle/testing/battle_fixture.h"
#include "game/battle/units/units_controller.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/fake_controllers.h"
#include "platform/engine/assets/async_loads.h"

namespace game {
namespace {

using testing::BattleTest;
namespace Type = Constants::Item::Type;
using Constants::EAttributes;

constexpr std::int32_t Of(EAttributes a_attribute) { return static_cast<std::int32_t>(a_attribute); }

// A gun that gives a base damage and records what it read after each rebuild.
class RecordingGun : public engine::Component, public IGun {
 public:
  std::optional<mpz_class> m_base;
  std::vector<std::string> m_readDamage;
  // Set by Refresh, which SetGun calls before it rebuilds. A rebuild reported while this is null
  // would not be recorded.
  engine::Ref<Unit_Player> m_unit;

  void Refresh(Unit_Player& a_unit, const Ferrule::Item*, std::int32_t) override { m_unit = &a_unit; }
  std::optional<mpz_class> BaseDamage() const override { return m_base; }
  void OnAttributesRebuilt() override {
    const Ferrule::AttributeSet* set = m_unit ? m_unit->Attributes() : nullptr;
    if (set) m_readDamage.push_back(set->GetBigAttributeValue(Of(EAttributes::DAMAGE)).get_str());
  }
  const Ferrule::Item* GunItem() const override { return nullptr; }
};

class UnitPlayerTest : public BattleTest {
 protected:
  void SetUp() override {
    MainGameMode* mode = BuildBattle();
    // The board, whose equip events reach the squad through the hub.
    m_cells = engine::SceneObject::Create("Cells", &mode->Owner())->AddComponent<testing::FakeCellsController>();
    ASSERT_TRUE(RunUntilPlaying());
  }
  void EquipIntoSlot(std::int32_t a_slot, ECellType a_cellType = ECellType::EQUIP) {
    // Raised on the board rather than on the unit's handler, so the path from the board through
    // the hub to the unit is tested as well.
    m_cells->e_onNewItemInCell.Raise(Ferrule::Item("GUN", "1", 1), a_cellType, a_slot);
  }
  // A squad unit carrying a recording gun of base damage 10 for a cell.
  Unit_Player* SpawnSquadUnit(std::int32_t a_cellIndex) {
    UnitSpawnData data;
    data.prefabId = Constants::Unit::PLAYER_PREFAB_NAME;
    data.teamId = ETeam::PLAYER;
    // With m_atOnce alive the template loads within this call, so the result can be read straight
    // away.
    const engine::Task<engine::Ref<Unit>> spawn = m_battle.squadUnits->SpawnUnitTask(data, {});
    auto* unit = dynamic_cast<Unit_Player*>(spawn.IsSucceeded() ? spawn.Result().Get() : nullptr);
    if (!unit) return nullptr;
    RecordingGun* gun = unit->Owner().AddComponent<RecordingGun>();
    gun->m_base = 10;
    unit->m_gun = InterfaceRef<IGun>(gun);
    // The unit began play during the spawn, before this gun was attached. This call therefore
    // makes the first rebuild the gun records, and it reads "10".
    unit->SetGun(nullptr, a_cellIndex);
    m_guns[unit] = gun;
    return unit;
  }
  static float Value(const Unit_Player& a_unit, EAttributes a_attribute) { return a_unit.Attributes()->GetAttributeValue(Of(a_attribute)); }
  static mpz_class Damage(const Unit_Player& a_unit) { return a_unit.Attributes()->GetBigAttributeValue(Of(EAttributes::DAMAGE)); }

  // Held as a member so that it covers each spawn made in a test.
  const engine::AsyncLoadsAtOnce m_atOnce;
  std::map<Unit_Player*, RecordingGun*> m_guns;
  testing::FakeCellsController* m_cells = nullptr;
};

// DAMAGE is the odd one out: the other four values come from the player attribute items, while the
// 10 comes from the gun that SpawnSquadUnit attaches.
TEST_F(UnitPlayerTest, BeginPlayTakesTheBaseValuesOfThePlayerAttributes) {
  Unit_Player* unit = SpawnSquadUnit(0);
  ASSERT_NE(unit, nullptr);
  EXPECT_FLOAT_EQ(Value(*unit, EAttributes::HEALTH), 100.0f);
  EXPECT_FLOAT_EQ(Value(*unit, EAttributes::SPEED), 1.5f);
  EXPECT_FLOAT_EQ(Value(*unit, EAttributes::ATTACK_RANGE), 8.0f);
  EXPECT_FLOAT_EQ(Value(*unit, EAttributes::ATTACK_SPEED), 1.0f);
  EXPECT_EQ(Damage(*unit), 10) << "the gun's base, no modifier yet";
  EXPECT_EQ(unit->CellIndex(), 0);
}

TEST_F(UnitPlayerTest, EachModifierSourceAppliesOnceHoweverOftenTheSetIsRebuilt) {
  Unit_Player* unit = SpawnSquadUnit(0);
  ASSERT_NE(unit, nullptr);
  MainGameMode::Add(Ferrule::Item(Type::BOOST, "SPECIAL_SPEED", 1));  // SPEED × 1.5
  MainGameMode::Add(Ferrule::Item(Type::BOOST, "DAMAGE", 1));         // DAMAGE × 2
  // Speed is the base 1.5 × 1.5 = 2.25, and damage is the gun's 10 × 2 = 20.
  const float speed = Value(*unit, EAttributes::SPEED);
  EXPECT_FLOAT_EQ(speed, 2.25f);
  EXPECT_EQ(Damage(*unit), 20);

  // Every further trigger of a rebuild leaves the result as it is.
  unit->RefreshAttributes();
  unit->SetGun(nullptr, 0);
  // An INAPP item is a modifier source by type alone, so this triggers a rebuild even though the
  // values stay as they were.
  MainGameMode::Add(Ferrule::Item(Type::INAPP, "UNUSED", 1));
  EquipIntoSlot(0);
  EXPECT_FLOAT_EQ(Value(*unit, EAttributes::SPEED), speed);
  EXPECT_EQ(Damage(*unit), 20);
  // "10" comes from rebuilds before the DAMAGE boost and "20" from those after it. A boost applied
  // twice would show up as "40".
  EXPECT_THAT(m_guns[unit]->m_readDamage, ::testing::Each(::testing::AnyOf("10", "20")))
      << "the gun reads the rebuilt damage and adds nothing of its own";
  EXPECT_EQ(m_guns[unit]->m_readDamage.back(), "20");
}

TEST_F(UnitPlayerTest, OnlyTheChangesThatConcernAUnitRebuildIt) {
  Unit_Player* second = SpawnSquadUnit(2);
  Unit_Player* third = SpawnSquadUnit(3);
  ASSERT_TRUE(second && third);
  // One entry is added for each rebuild, so the size serves as a counter.
  const auto reads = [&](Unit_Player* a_unit) { return m_guns[a_unit]->m_readDamage.size(); };
  struct Case {
    const char* what;
    std::function<void()> change;
    std::size_t secondRebuilds;
    std::size_t thirdRebuilds;
  };
  // Each row names a change and how many rebuilds it must cause in the units of cells 2 and 3. A
  // BOOST concerns both, a cell upgrade only the unit whose index equals its id, and a KEY item
  // neither.
  const Case cases[] = {
      {"equip of slot 2", [&] { EquipIntoSlot(2); }, 1, 0},
      {"slot 2 of the inventory", [&] { EquipIntoSlot(2, ECellType::INVENTORY); }, 0, 0},
      {"a BOOST item", [] { MainGameMode::Add(Ferrule::Item(Type::BOOST, "SPECIAL_ATTACK_SPEED", 1)); }, 1, 1},
      {"the upgrade of cell 3", [] { MainGameMode::Add(Ferrule::Item(Type::CELL_UPGRADE_MERGE_OBJECT, "3", 1)); }, 0, 1},
      {"an item of no attribute source", [] { MainGameMode::Add(Ferrule::Item("KEY", "RAID", 1)); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counts are compared as differences, because the lists already hold entries from the
    // spawns and from earlier rows.
    const std::size_t secondBefore = reads(second);
    const std::size_t thirdBefore = reads(third);
    c.change();
    EXPECT_EQ(reads(second) - secondBefore, c.secondRebuilds);
    EXPECT_EQ(reads(third) - thirdBefore, c.thirdRebuilds);
  }
  // The boost added in the third row doubles the base of 1.0. The last row's KEY item must not
  // have changed that.
  EXPECT_FLOAT_EQ(Value(*second, EAttributes::ATTACK_SPEED), 2.0f);
  EXPECT_EQ(Damage(*third), mpz_class(11)) << "cell 3's upgrade: 10 × 1.15, truncated; cell 2 keeps its 10";
  EXPECT_EQ(Damage(*second), 10);

  // From here only the third unit is looked at, as an immediate end also gives up the second
  // unit's object and the gun on it.
  second->EndPlay(true);
  const std::size_t after = reads(third);
  MainGameMode::Add(Ferrule::Item(Type::BOOST, "SPECIAL_ATTACK_SPEED", 1));
  EXPECT_EQ(reads(third), after + 1) << "the unit that ended stopped listening, the other did not";
}

}  // namespace
}  // namespace game
