#include "game/economy/testing/board_fixture.h"

#include <gmpxx.h>

#include "framework/attributes/big_attribute.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/fake_controllers.h"

namespace game::testing {

void TestSquad::SetUnitDamage(std::int32_t a_slot, long a_damage) {
  auto unit = std::make_unique<TestUnit>();
  Ferrule::BigAttribute damage;
  damage.id = static_cast<std::int32_t>(Constants::EAttributes::DAMAGE);
  damage.value = a_damage;
  unit->set->AddBigAttribute(damage);
  m_units.at(static_cast<std::size_t>(a_slot)) = std::move(unit);
}

IUnit* TestSquad::GetUnit(std::int32_t a_index) const {
  if (a_index < 0 || static_cast<std::size_t>(a_index) >= m_units.size()) return nullptr;
  return m_units[static_cast<std::size_t>(a_index)].get();
}

std::string TestSquad::GetActiveUnitId(std::int32_t a_index) const {
  if (a_index < 0 || static_cast<std::size_t>(a_index) >= m_unitIds.size()) return {};
  return m_unitIds[static_cast<std::size_t>(a_index)];
}

void CellEventsRecorder::OnCreate() {
  GameWideEvents::e_onCellEquipItem.Add(this, &CellEventsRecorder::OnEquip);
  GameWideEvents::e_onNewItemToCell.Add(this, &CellEventsRecorder::OnNew);
  GameWideEvents::e_onAddItemToCell.Add(this, &CellEventsRecorder::OnAdd);
  GameWideEvents::e_onRemoveItemFromCell.Add(this, &CellEventsRecorder::OnRemove);
  GameWideEvents::e_onCellItemUpdate.Add(this, &CellEventsRecorder::OnUpdate);
}

void CellEventsRecorder::OnDestroy() {
  GameWideEvents::e_onCellItemUpdate.Remove(this, &CellEventsRecorder::OnUpdate);
  GameWideEvents::e_onRemoveItemFromCell.Remove(this, &CellEventsRecorder::OnRemove);
  GameWideEvents::e_onAddItemToCell.Remove(this, &CellEventsRecorder::OnAdd);
  GameWideEvents::e_onNewItemToCell.Remove(this, &CellEventsRecorder::OnNew);
  GameWideEvents::e_onCellEquipItem.Remove(this, &CellEventsRecorder::OnEquip);
}

void CellEventsRecorder::Record(const char* a_what, const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) {
  const std::string item = a_item.type.empty() ? "-" : a_item.type + "/" + a_item.id + " " + std::to_string(a_item.amount);
  m_events.push_back(std::string(a_what) + " " + CellTypeName(a_type) + " " + std::to_string(a_index) + " " + item);
}

CellsController* BoardTest::StartBoard() {
  MainGameMode* mode = BuildMode(false);
  engine::SceneObject& root = mode->Owner();
  engine::SceneObject* board = engine::SceneObject::Create("Cells", &root);
  m_cells = board->AddComponent<CellsController>();
  m_saveTrigger = board->AddComponent<CellsSaveTrigger>();
  engine::SceneObject* player = engine::SceneObject::Create("Player", &root);
  TestPlayerController* controller = player->AddComponent<TestPlayerController>();
  m_squad = engine::SceneObject::Create("Squad", player)->AddComponent<TestSquad>();
  controller->m_squad = m_squad;
  engine::SceneObject::Create("MainUI")->AddComponent<FakeMainUI>();
  m_recorder = engine::SceneObject::Create("Recorder")->AddComponent<CellEventsRecorder>();
  EXPECT_TRUE(RunUntilPlaying());
  Journal().clear();
  return m_cells.Get();
}

Ferrule::Item* BoardTest::Gun(ECellType a_type, std::int32_t a_index) const {
  return m_cells->GetItemInSlot(EquipmentData::EType::MERGE_OBJECT, a_type, a_index);
}

std::string BoardTest::Levels(ECellType a_type) const {
  const CellList* cells = m_cells->GetCells(EquipmentData::EType::MERGE_OBJECT, a_type);
  if (!cells) return "none";
  std::string text;
  for (const CellItem& cell : *cells) {
    if (!text.empty()) text += " ";
    text += cell ? std::to_string(cell->amount) : "-";
  }
  return text;
}

void BoardTest::PutGun(ECellType a_type, std::int32_t a_index, std::int32_t a_level) {
  const CellList* cells = m_cells->GetCells(EquipmentData::EType::MERGE_OBJECT, a_type);
  ASSERT_NE(cells, nullptr);
  auto& cell = const_cast<CellItem&>(cells->at(static_cast<std::size_t>(a_index)));
  cell = std::make_shared<Ferrule::Item>(Constants::Item::Type::EQUIPMENT, Constants::Item::Id::MERGE_OBJECT, a_level);
}

void BoardTest::FillGunCells(const std::vector<std::pair<ECellType, std::int32_t>>& a_keepFree) {
  for (const ECellType type : {ECellType::EQUIP, ECellType::INVENTORY}) {
    const CellList* cells = m_cells->GetCells(EquipmentData::EType::MERGE_OBJECT, type);
    for (std::size_t i = 0; cells && i < cells->size(); ++i) {
      const auto index = static_cast<std::int32_t>(i);
      bool keep = false;
      for (const auto& [freeType, freeIndex] : a_keepFree) keep = keep || (freeType == type && freeIndex == index);
      if (!keep && !(*cells)[i]) PutGun(type, index, 1);
    }
  }
}

std::vector<std::string> BoardTest::Messages() {
  std::vector<std::string> messages;
  for (const std::string& entry : Journal()) {
    if (entry.starts_with("ui.message ")) messages.push_back(entry.substr(11));
  }
  return messages;
}

std::int32_t BoardTest::Amount(std::string_view a_type, std::string_view a_id) const {
  return MainGameMode::GetItemAmount(a_type, a_id);
}

}  // namespace game::testing
