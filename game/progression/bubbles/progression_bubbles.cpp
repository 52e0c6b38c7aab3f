/*
 * Works out when each progression marker shows, by asking the live game state afresh on every call
 * and keeping nothing between calls. Hub events enter through the handlers, which drop unrelated
 * item types or ids where the event is a broad one and otherwise call the base's
 * RefreshNotification; that in turn asks GetNotificationState for the new visibility. A mode,
 * config or controller that is not there adds nothing to the answer, so a query before play is
 * harmless. The searches stop at the first hit, since a marker is only on or off.
 */
#include "game/progression/bubbles/progression_bubbles.h"

#include <optional>
#include <vector>

#include "framework/missions/missions_controller.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/notification_sources.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Both prefixes are matched with starts_with. "RAID_A" passes the first and a bare "RAID" does
// not; the second has no underscore, so "KEY" itself passes as well as longer ids.
constexpr char kRaidPrefix[] = "RAID_";
constexpr char kKeyPrefix[] = "KEY";

}  // namespace

bool UINotificationBubble_Drops::GetNotificationState() const {
  const MainGameMode* mode = MainGameMode::Live();
  if (!MainGameMode::Initialized() || !mode) return false;
  // The controller is held through one interface and asked through another, hence the run-time
  // cast. It gives null for a null pointer as well as for a controller without that interface, and
  // both mean no marker.
  const auto* idleDrop = dynamic_cast<const IIdleDropRewardState*>(mode->IdleDrop());
  return idleDrop && idleDrop->CanCollectReward();
}

void UINotificationBubble_Drops::ToggleSubsToEvents(bool a_on) {
  UINotificationBubble::ToggleSubsToEvents(a_on);
  // Remove comes before Add, so switching on twice still leaves one subscription. The base call
  // above must stay: it subscribes the item handler that OnItemChangeEvent overrides.
  GameWideEvents::e_onIdleDrop.Remove(this, &UINotificationBubble_Drops::OnIdleDropEvent);
  if (a_on) GameWideEvents::e_onIdleDrop.Add(this, &UINotificationBubble_Drops::OnIdleDropEvent);
}

void UINotificationBubble_Drops::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type == Type::STAGE) RefreshNotification();
}

void UINotificationBubble_Drops::OnIdleDropEvent(double /*a_elapsedSeconds*/) { RefreshNotification(); }

bool UINotificationBubble_Missions::GetNotificationState() const {
  const MainGameMode* mode = MainGameMode::Live();
  const Ferrule::MissionsController* missions = mode ? mode->MissionsBase() : nullptr;
  if (!missions) return false;
  const auto complete = missions->GetCompleteMissions();
  // A missing list and an empty one both mean that nothing is complete.
  return complete && !complete->empty();
}

void UINotificationBubble_Missions::ToggleSubsToEvents(bool a_on) {
  UINotificationBubble::ToggleSubsToEvents(a_on);
  GameWideEvents::e_onMissionUpdate.Remove(this, &UINotificationBubble_Missions::OnMissionUpdateEvent);
  if (a_on) GameWideEvents::e_onMissionUpdate.Add(this, &UINotificationBubble_Missions::OnMissionUpdateEvent);
}

void UINotificationBubble_Missions::OnMissionUpdateEvent(const Ferrule::MissionData& /*a_data*/) { RefreshNotification(); }

bool UINotificationBubble_Partners::GetNotificationState() const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const MainGameMode* mode = MainGameMode::Live();
  if (!configs || !configs->partners.data || !mode) return false;
  const auto* costs = dynamic_cast<const IPartnerCosts*>(mode->PartnersController());
  const Ferrule::ItemStore::IdMap* partners = MainGameMode::GetItemOfType(Type::PARTNER);
  if (!costs || !partners) return false;
  // One affordable partner is enough. With an empty map the loop does not run and the marker stays
  // off.
  for (const auto& [id, item] : *partners) {
    const PartnerData* data = configs->partners.GetData(id);
    if (MainGameMode::Has(costs->GetCost(data))) return true;
  }
  return false;
}

void UINotificationBubble_Partners::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::PARTNER_1 || a_current.id == Id::PARTNER_2 || a_current.id == Id::PARTNER_3) RefreshNotification();
}

bool UINotificationBubble_Pet::GetNotificationState() const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (configs) {
    const Ferrule::Item* stored = MainGameMode::Get(Type::PET, Id::MAIN);
    // A pet that was never stored is looked up with amount 0, so its first step can already raise
    // the marker.
    const Ferrule::Item pet = stored ? *stored : Ferrule::Item(Type::PET, Id::MAIN, 0, 0);
    const std::optional<UpgradeRequirementsData> next = configs->upgrades.Get(pet);
    // The requirement's number is turned into an amount of PET_UP before the stores are asked.
    // When there is no next entry, the skills below decide alone.
    if (next && MainGameMode::Has(Ferrule::BigNum(Id::PET_UP, next->bigNum))) return true;
  }
  // A skill is ready when its cooldown item has run down to 0.
  if (const Ferrule::ItemStore::IdMap* cooldowns = MainGameMode::GetItemOfType(Type::PET_SKILL_COOLDOWN)) {
    // Runs even without configs. Cooldowns of 12 and 0 give true at the second; 12 and 5 give
    // false.
    for (const auto& [id, cooldown] : *cooldowns) {
      if (cooldown && cooldown->amount <= 0) return true;
    }
  }
  return false;
}

void UINotificationBubble_Pet::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type == Type::PET || a_current.type == Type::PET_SKILL_COOLDOWN) RefreshNotification();
}

void UINotificationBubble_Pet::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::PET_UP) RefreshNotification();
}

bool UINotificationBubble_Raid::GetNotificationState() const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return false;
  // The threshold itself counts as unlocked: with raidUnlockAtStage at 20, stage 19 ends here and
  // stage 20 goes on to the prices.
  if (MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON) < configs->general.raidUnlockAtStage) return false;
  const std::optional<std::vector<const StageDataGenerator*>> raids = configs->stages.GetRaidGenerators();
  if (!raids) return false;
  for (const StageDataGenerator* raid : *raids) {
    if (!raid) continue;
    // Progress in a raid is a STAGE item under the raid's own id, and the price is that of the
    // stage generated for this amount. A stage without an enterCost does not raise the marker.
    const std::optional<StageData> stage = raid->Generate(MainGameMode::GetItemAmount(Type::STAGE, raid->id));
    if (stage && stage->enterCost && MainGameMode::Has(*stage->enterCost)) return true;
  }
  return false;
}

void UINotificationBubble_Raid::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  if (a_current.type == Type::STAGE && a_current.id.starts_with(kRaidPrefix)) RefreshNotification();
}

void UINotificationBubble_Raid::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id.starts_with(kKeyPrefix)) RefreshNotification();
}

bool UINotificationBubble_Upgrades::GetNotificationState() const {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return false;
  const std::optional<std::vector<Ferrule::Item>> upgrades = configs->upgrades.GetByType(Type::UPGRADE);
  if (!upgrades) return false;
  for (const Ferrule::Item& upgrade : *upgrades) {
    const Ferrule::Item* stored = MainGameMode::Get(upgrade.type, upgrade.id);
    // The player's own item carries the level reached; the configured entry stands in while
    // nothing is stored.
    const Ferrule::Item item = stored ? *stored : upgrade;
    // The requirements are looked up by the item this call returns, not by the held one. If it
    // returns none, or no requirements exist for it, the search moves on to the next upgrade.
    const std::optional<Ferrule::Item> key = OrvaneStatics::GetConfigUpgradeItem(&item);
    const std::optional<UpgradeRequirementsData> next = key ? configs->upgrades.Get(*key) : std::nullopt;
    if (next && MainGameMode::Has(next->cost)) return true;
  }
  return false;
}

void UINotificationBubble_Upgrades::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/,
                                                      bool /*a_newItem*/) {
  if (a_current.type == Type::UPGRADE) RefreshNotification();
}

void UINotificationBubble_Upgrades::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (a_current.id == Id::UPGRADE) RefreshNotification();
}

}  // namespace game
