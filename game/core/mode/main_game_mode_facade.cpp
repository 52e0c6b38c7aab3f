/*
 * Carries out the static economy calls by looking up the live mode's store each time, so no store
 * pointer is kept between calls and a missing mode gives a neutral result. Has, Add and Remove
 * turn items of type BIGNUM into big numbers and pass them to the matching overloads. Additions go
 * through the income multiplier unless the caller opts out. ResetStage builds on the same calls,
 * but the stage sequence has to accept the restart before any store is changed.
 */
#include <cstdint>

#include "game/core/analytics/analytics_controller.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Null covers both no mode and a mode whose store is not loaded yet, so callers need a single
// test.
Ferrule::ItemStore* LiveStore() {
  MainGameMode* mode = MainGameMode::Live();
  return mode ? mode->Store() : nullptr;
}

Ferrule::BigNumStore* LiveBigStore() {
  MainGameMode* mode = MainGameMode::Live();
  return mode ? mode->BigStore() : nullptr;
}

Ferrule::BigNum AsBigNum(const Ferrule::Item& a_item) { return Ferrule::BigNum(a_item.id, mpz_class(a_item.amount)); }

}  // namespace

const Ferrule::ItemStore::IdMap* MainGameMode::GetItemOfType(std::string_view a_type) {
  const Ferrule::ItemStore* store = LiveStore();
  return store ? store->Get(a_type) : nullptr;
}

Ferrule::Item* MainGameMode::Get(std::string_view a_type, std::string_view a_id) {
  Ferrule::ItemStore* store = LiveStore();
  return store ? store->Get(a_type, a_id) : nullptr;
}

std::int32_t MainGameMode::GetItemAmount(std::string_view a_type, std::string_view a_id) {
  const Ferrule::Item* item = Get(a_type, a_id);
  // An item that is absent and one stored with amount 0 give the same answer here; Get tells them
  // apart.
  return item ? item->amount : 0;
}

Ferrule::BigNum MainGameMode::Get(std::string_view a_id) {
  const Ferrule::BigNumStore* store = LiveBigStore();
  return store ? store->Get(a_id) : Ferrule::BigNum(std::string(a_id), 0);
}

mpz_class MainGameMode::GetBigNumAmount(std::string_view a_id) {
  const Ferrule::BigNumStore* store = LiveBigStore();
  return store ? store->Get(a_id).amount : mpz_class(0);
}

bool MainGameMode::Has(const Ferrule::BigNum& a_num) {
  const Ferrule::BigNumStore* store = LiveBigStore();
  return store && store->Has(a_num);
}

bool MainGameMode::Has(const Ferrule::Item& a_item) {
  if (a_item.type == Type::BIGNUM) return Has(AsBigNum(a_item));
  const Ferrule::ItemStore* store = LiveStore();
  return store && store->Has(a_item);
}

void MainGameMode::Add(const Ferrule::Item& a_item, bool a_doNotModify) {
  if (a_item.type == Type::BIGNUM) {
    // The item is passed on unmodified, because the big-number overload applies the multiplier
    // itself; doing it here too would count it twice.
    Add(AsBigNum(a_item), a_doNotModify);
    return;
  }
  Ferrule::ItemStore* store = LiveStore();
  if (!store) return;
  store->Add(a_doNotModify ? a_item : ApplyIncomeMfIfAny(a_item), false);
}

void MainGameMode::Add(const Ferrule::BigNum& a_num, bool a_doNotModify) {
  Ferrule::BigNumStore* store = LiveBigStore();
  if (!store) return;
  store->Add(a_doNotModify ? a_num : ApplyIncomeMfIfAny(a_num));
}

void MainGameMode::Add(const Ferrule::BigNum& a_num, std::optional<Ferrule::BigNum>& o_actualAddedAmount) {
  // Cleared first, so an optional reused from an earlier call cannot report an old amount when
  // nothing is added now.
  o_actualAddedAmount.reset();
  Ferrule::BigNumStore* store = LiveBigStore();
  if (!store) return;
  Ferrule::BigNum added = ApplyIncomeMfIfAny(a_num);
  // The amount is reported only if the store accepted it.
  if (store->Add(added)) o_actualAddedAmount = std::move(added);
}

void MainGameMode::Add(const std::vector<Ferrule::Item>& a_items) {
  // The multiplier is worked out afresh for each entry, so order matters: VIP followed by 100 soft
  // currency gives 400, while the reverse order gives 100, if no other term applies.
  for (const Ferrule::Item& item : a_items) Add(item, false);
}

bool MainGameMode::Remove(const Ferrule::Item& a_item, bool a_removeIfZero) {
  Ferrule::ItemStore* store = LiveStore();
  // This test comes before the conversion, so even a BIGNUM item needs the item store to be
  // loaded.
  if (!store) return false;
  if (a_item.type == Type::BIGNUM) return Remove(AsBigNum(a_item));
  return store->Remove(a_item, a_removeIfZero);
}

bool MainGameMode::Remove(const Ferrule::BigNum& a_num) {
  Ferrule::BigNumStore* store = LiveBigStore();
  return store && store->Remove(a_num);
}

std::int32_t MainGameMode::GetEquipmentLevel(EquipmentData::EType a_type) {
  // Both counts are read under the same level id: 3 upgrades and 2 artifacts give 3 + 2 + 1 = 6,
  // and owning neither gives level 1.
  const char* id = a_type == EquipmentData::EType::MERGE_OBJECT ? Id::MERGE_OBJECT_LEVEL : Id::EQUIPMENT_LEVEL;
  // Summed wide: two large counts must not wrap around to a negative level.
  const std::int64_t level =
      static_cast<std::int64_t>(GetItemAmount(Type::UPGRADE, id)) + GetItemAmount(Type::ARTIFACT, id) + 1;
  return Ferrule::SaturateItemAmount(level, [id] { return std::string("the equipment level of ") + id; });
}

bool MainGameMode::HasAdsFree() { return Live() && GetItemAmount(Type::INAPP, Id::ADS_FREE) > 0; }

bool MainGameMode::ResetStage(std::optional<Ferrule::BigNum>& o_reward) {
  o_reward.reset();
  MainGameMode* mode = Live();
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!mode || !configs) return false;

  const std::int32_t stage = GetItemAmount(Type::STAGE, Id::COMMON);
  Ferrule::BigNum reward;
  std::int32_t newStage = stage;
  const bool allowed = configs->general.GetResetRewardAndLevel(stage, reward, newStage);
  o_reward = reward;
  if (!allowed) return false;

  // The sequence is restarted first: while it cannot be (a restart is still running) the
  // reset is refused, so that the stored stage and the stage fought never part.
  if (IStageController* stages = mode->SController()) {
    if (const std::optional<StageData> current = configs->stages.Get(Id::COMMON, newStage)) {
      if (!stages->ResetStage(*current)) {
        o_reward.reset();
        return false;
      }
    }
  }
  // Taking away the difference brings the stored stage to newStage: from 40 back to 20 removes 20.
  if (Ferrule::ItemStore* store = mode->Store()) store->Remove(Type::STAGE, Id::COMMON, stage - newStage, false);
  // The multiplier is applied only here, so the store can gain more than o_reward says: with only
  // the pet skill's + 2, a reward of 10 spheres adds 30.
  Add(reward, false);
  // Analytics gets the stage the player left, not the one restarted at.
  AnalyticsController::StageReset(stage);
  return true;
}

}  // namespace game
