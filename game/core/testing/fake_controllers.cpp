/*
 * Gives the fakes their longer method bodies and hangs a full set of them on a mode's object. The
 * fakes write to one journal through Note, so entries from different controllers stand in call
 * order. What a fake answers depends on its public fields, which a test sets beforehand, and on
 * what was stored in it earlier.
 */
#include "game/core/testing/fake_controllers.h"

#include <stdexcept>

namespace game::testing {

std::vector<std::string>& Journal() {
  // Lives as long as the process, so entries of one test stay for the next unless the journal is
  // cleared, as GameCoreTest's constructor does.
  static std::vector<std::string> journal;
  return journal;
}

void Note(std::string a_entry) { Journal().push_back(std::move(a_entry)); }

engine::Task<> FakeStageController::BeginPlay() {
  Note("stage.begin");
  // Completed before the task is handed out, so the caller gets a task that is already done.
  if (m_completeAtOnce) m_firstStage.TrySetResult();
  return m_firstStage.GetTask();
}

// A refusal is journaled but leaves m_resets alone; an accepted call goes into both.
bool FakeStageController::ResetStage(const StageData& a_current) {
  if (!m_acceptResets) {
    Note("stage.reset refused");
    return false;
  }
  Note("stage.reset " + std::to_string(a_current.num));
  m_resets.push_back(a_current.num);
  return true;
}

void FakeStageController::FailFirstStage() {
  // Code that awaits BeginPlay's task meets this as an exception, which lets a test drive the
  // failure path.
  m_firstStage.TrySetException(std::make_exception_ptr(std::runtime_error("no stage template")));
}

void FakePlayerSquad::BeginPlay(const engine::Vec3& a_startPosition) {
  // The casts cut toward zero and z is left out: (1.9, -0.5, 3) is written as "(1,0)".
  Note("squad.begin (" + std::to_string(static_cast<int>(a_startPosition.x)) + "," +
       std::to_string(static_cast<int>(a_startPosition.y)) + ")");
}

bool FakeCellsController::SetItemInSlot(ECellType a_cellType, const Ferrule::Item& a_item, std::int32_t a_index) {
  const std::optional<EquipmentData::EType> kind = EquipmentData::Parse(a_item.id);
  // Refused calls leave no journal entry, so a test has to look at the returned value.
  if (!kind || a_cellType != ECellType::EQUIP || a_index != 0) return false;
  Note("cells.set " + a_item.id);
  m_equipped[*kind] = a_item;
  return true;
}

// The pointer leads into m_equipped: equipping the same kind again changes the item it points to,
// and erasing the entry ends it.
const Ferrule::Item* FakeCellsController::GetEquippedItem(EquipmentData::EType a_type, std::int32_t a_index) const {
  if (a_index != 0) return nullptr;
  const auto found = m_equipped.find(a_type);
  return found == m_equipped.end() ? nullptr : &found->second;
}

void FakeIdleDropController::BeginPlay() {
  Note("idle.begin");
  ToggleTickCoroutine(true);
}

std::vector<Ferrule::Item> FakeForgeController::GenerateOffer(std::int32_t a_amount, std::int32_t a_rarity) {
  Note("forge.generate " + std::to_string(a_amount) + " " + std::to_string(a_rarity));
  std::vector<Ferrule::Item> offer;
  const char* kinds[] = {"FORGE_1", "FORGE_2", "FORGE_3"};
  // At most three items, whatever was asked: an amount of 5 is journaled as 5 but yields three,
  // and zero or less yields none. The rarity has no effect on the items.
  for (std::int32_t i = 0; i < a_amount && i < 3; ++i) offer.emplace_back("EQUIPMENT", kinds[i], 1, 0);
  return offer;
}

bool FakeForgeController::GenerateNewOffer() {
  Note("forge.new-offer");
  return true;
}

std::vector<InterfaceRef<IBoardScreen>> FakeMainUI::GetAllCells() const {
  std::vector<InterfaceRef<IBoardScreen>> cells;
  for (const engine::Ref<FakeBoardScreen>& screen : m_screens) cells.push_back(InterfaceRef<IBoardScreen>(screen.Get()));
  return cells;
}

void FakeMainUI::ShowToast(std::string_view a_sid, float a_seconds) {
  // Keeps the first three characters of the seconds: 2.5 prints as "2.500000" and is journaled as
  // "2.5".
  Note("ui.message " + std::string(a_sid) + " " + std::to_string(a_seconds).substr(0, 3));
}

FakeControllers AddFakeControllers(engine::SceneObject& a_mode) {
  FakeControllers fakes;
  auto child = [&a_mode](const char* a_name) { return engine::SceneObject::Create(a_name, &a_mode); };
  fakes.cells = child("Cells")->AddComponent<FakeCellsController>();
  // Shares the object of the cells, so the cells must be made first.
  fakes.automatic = fakes.cells->Owner().AddComponent<FakeAutoController>();
  fakes.stages = child("Stages")->AddComponent<FakeStageController>();
  fakes.units = child("Units")->AddComponent<FakeUnitsController>();
  engine::SceneObject* player = child("Player");
  fakes.player = player->AddComponent<FakePlayerController>();
  fakes.squad = engine::SceneObject::Create("Squad", player)->AddComponent<FakePlayerSquad>();
  // Squad() answers from this link; the child object alone would leave it null.
  fakes.player->m_squad = fakes.squad;
  fakes.missions = child("Missions")->AddComponent<FakeMissionsController>();
  fakes.boosts = child("Boosts")->AddComponent<FakeBoostsController>();
  fakes.idleDrop = child("IdleDrop")->AddComponent<FakeIdleDropController>();
  fakes.forge = child("Forge")->AddComponent<FakeForgeController>();
  fakes.leaderboard = child("Leaderboard")->AddComponent<FakeLeaderboardController>();
  fakes.pet = child("Pet")->AddComponent<FakePetController>();
  fakes.partners = child("Partners")->AddComponent<FakePartnersController>();
  fakes.daily = a_mode.AddComponent<FakeDailyRewardController>();
  fakes.weekly = a_mode.AddComponent<FakeWeeklyRewardController>();
  return fakes;
}

}  // namespace game::testing
