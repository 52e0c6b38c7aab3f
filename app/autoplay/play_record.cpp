/*
 * Gathers a session's figures in two ways. Merges, forges, sales, completed stages and shots are
 * counted by callbacks as the events fire; currencies, stage and best gun level are polled by
 * Observe, which compares the stores with what it saw last. Observe also subscribes to guns that
 * have newly appeared in the squad. The callbacks capture this object, so the destructor takes
 * them off the hub and off the guns that still exist.
 */
#include "app/autoplay/play_record.h"

#include <algorithm>

#include "game/battle/guns/gun.h"
#include "game/battle/squad/player_squad.h"
#include "game/battle/units/unit_player.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/cells/cells_controller.h"

namespace app {
namespace {

namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

// Together with the owner pointer, a tag names a subscription, so Remove must pass the same tag as
// the matching Add. kMerge serves two different hub events.
enum Tag : std::uintptr_t { kMerge = 1, kForge, kEquip, kSell, kComplete, kShot };

// Null when a link of the chain is missing or the squad is of another type; dynamic_cast passes a
// null pointer through.
game::PlayerSquad* Squad() {
  const game::MainGameMode* mode = game::MainGameMode::Live();
  const game::IPlayerController* player = mode ? mode->PController() : nullptr;
  return dynamic_cast<game::PlayerSquad*>(player ? player->Squad() : nullptr);
}

}  // namespace

PlayRecord::PlayRecord() { ToggleSubsToHub(true); }

PlayRecord::~PlayRecord() {
  ToggleSubsToHub(false);
  // Guns are kept by id and looked up again here, because one may have been destroyed since it was
  // followed; the cast of a failed lookup is skipped.
  for (const engine::ObjectId id : m_followedGuns) {
    if (auto* gun = dynamic_cast<game::Gun*>(engine::ObjectRegistry::Find(id))) gun->e_onShot.Remove(this, kShot);
  }
}

void PlayRecord::ToggleSubsToHub(bool a_on) {
  using Hub = game::GameWideEvents;
  if (a_on) {
    Hub::e_onUIMergeCell.Add(this, kMerge, [this](game::UIDropTarget*, game::UICellItem*) { ++m_merges; });
    Hub::e_onCellItemUpdate.Add(this, kMerge, [this](const Ferrule::Item& a_item, game::ECellType, std::int32_t) {
      // A gun item's amount is its level, so level 3 is the first to count.
      if (a_item.id == Id::MERGE_OBJECT && a_item.amount > 2) ++m_higherMerges;
    });
    Hub::e_onForgeItem.Add(this, kForge, [this](const Ferrule::Item&) { ++m_forges; });
    Hub::e_onForgeEquipItem.Add(this, kEquip, [this](const Ferrule::Item&, const Ferrule::Item*) { ++m_forgeEquips; });
    Hub::e_onSellForgeItem.Add(this, kSell, [this](const Ferrule::BigNum&) { ++m_forgeSales; });
    Hub::e_onStageComplete.Add(this, kComplete, [this](game::IStage&, double) { ++m_stagesCompleted; });
  } else {
    Hub::e_onStageComplete.Remove(this, kComplete);
    Hub::e_onSellForgeItem.Remove(this, kSell);
    Hub::e_onForgeEquipItem.Remove(this, kEquip);
    Hub::e_onForgeItem.Remove(this, kForge);
    Hub::e_onCellItemUpdate.Remove(this, kMerge);
    Hub::e_onUIMergeCell.Remove(this, kMerge);
  }
}

// Books the net change since the last call: going from 100 to 70 adds 30 to spent. Gains and costs
// between two calls are netted, so 50 earned and 30 spent within one frame show as 20 earned.
void PlayRecord::Track(CurrencyFlow& a_flow, const mpz_class& a_now) {
  const mpz_class delta = a_now - a_flow.last;
  if (delta > 0) a_flow.earned += delta;
  if (delta < 0) a_flow.spent -= delta;
  a_flow.last = a_now;
}

void PlayRecord::Observe() {
  const game::MainGameMode* mode = game::MainGameMode::Live();
  if (!mode || !game::MainGameMode::Initialized()) return;
  if (mode->Id() != m_mode) {
    // A new main scene: its stores are the stored game, not something earned.
    m_mode = mode->Id();
    // Setting last here makes the Track calls below see no difference in this frame, while the
    // earned and spent totals carry on across the reload.
    m_soft.last = game::MainGameMode::GetBigNumAmount(Id::SOFT);
    m_parts.last = game::MainGameMode::GetBigNumAmount(Id::PARTS);
  }
  Track(m_soft, game::MainGameMode::GetBigNumAmount(Id::SOFT));
  Track(m_parts, game::MainGameMode::GetBigNumAmount(Id::PARTS));
  m_stage = game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
  // -1 means not yet seen, so the starting stage is taken once and outlives later scene loads.
  if (m_firstStage < 0) m_firstStage = m_stage;
  if (const game::CellsController* cells = game::CellsController::Live()) {
    for (const game::ECellType row : {game::ECellType::EQUIP, game::ECellType::INVENTORY}) {
      const game::CellList* list = cells->GetCells(game::EquipmentData::EType::MERGE_OBJECT, row);
      if (!list) continue;
      for (const game::CellItem& item : *list) {
        // The maximum only rises: a best gun that is merged away or lost with a reload still
        // counts.
        if (item) m_bestGunLevel = std::max(m_bestGunLevel, item->amount);
      }
    }
  }
  FollowGuns();
}

// Runs with each full Observe, so guns created later are picked up too. The id list guards against
// a second subscription, which would count a shot twice.
void PlayRecord::FollowGuns() {
  game::PlayerSquad* squad = Squad();
  if (!squad) return;
  for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(squad->UnitCount()); ++slot) {
    game::Unit_Player* unit = squad->GetUnit(slot);
    game::Gun* gun = unit ? unit->GetComponent<game::Gun>() : nullptr;
    if (!gun || std::find(m_followedGuns.begin(), m_followedGuns.end(), gun->Id()) != m_followedGuns.end()) continue;
    m_followedGuns.push_back(gun->Id());
    gun->e_onShot.Add(this, kShot, [this](game::Gun& a_gun) {
      const Ferrule::Item* item = a_gun.GunItem();
      // Cell and level are read when the shot is fired, so a gun that moves or gains a level is
      // counted under a new key from then on. A gun without an item counts as level 0.
      ++m_shots[{a_gun.CellIndex(), item ? item->amount : 0}];
    });
  }
  // Ids of destroyed guns are dropped, or the list would grow with every gun replaced during a
  // long session.
  std::erase_if(m_followedGuns, [](engine::ObjectId a_id) { return !engine::IsAlive(a_id); });
}

std::int64_t PlayRecord::ShotsBy(std::int32_t a_cell, std::int32_t a_level) const {
  const auto found = m_shots.find({a_cell, a_level});
  return found == m_shots.end() ? 0 : found->second;
}

std::int64_t PlayRecord::TotalShots() const {
  std::int64_t total = 0;
  for (const auto& [key, count] : m_shots) total += count;
  return total;
}

}  // namespace app
