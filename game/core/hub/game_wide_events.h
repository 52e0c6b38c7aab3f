#pragma once
// GameWideEvents: the event hub of the main scene. The stores, the controllers of the main
// game mode, the board screens, the ads facade and the completion of offers each raise
// events of their own; the hub subscribes to them and raises each again as one of its
// static events, so that a feature subscribes once, to the hub, whether or not the source
// exists yet. A relay passes its arguments on unchanged and runs inside the raise of its
// source, at the hub's place in the source's list. Two relays add a step: a cell event about
// an EQUIP cell is first raised as e_onCellEquipItem, and a merge on a board screen first
// plays the default haptic.
//
// Rules callers rely on:
// - The hub starts as soon as it comes into being (instantiated from its template by the
//   main game mode's start, before begin play can happen): it subscribes to ads, offer
//   completion and the game mode's begin-play. A hub that comes into being once play has
//   begun relays the board's cell events, ads and offers only.
// - At begin play it raises e_onMainGameModeBeginPlay first and only then subscribes to the
//   stores and controllers, so changes made while that event is raised reach nobody; a
//   source missing at that moment is never relayed.
// - The static events outlive the hub: subscribe whenever you like; while no hub relays,
//   nothing is raised. Only the hub raises them.
// - The stores hand over their stored objects; see ItemStore for how long they stay valid.

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "framework/bignum/big_num.h"
#include "framework/core/manager.h"
#include "framework/items/item.h"
#include "framework/missions/mission_data.h"
#include "framework/missions/player_missions_data.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/hub/hub_event.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "platform/engine/routines/routine.h"
#include "publisher/ads/ad_info.h"

namespace engine {
class Transform;
}

namespace game {

class GameWideEvents : public Ferrule::AManager<GameWideEvents> {
 public:
  using CellEvent = HubEvent<const Ferrule::Item&, ECellType, std::int32_t>;
  using BoardScreenEvent = HubEvent<UIDropTarget*, UICellItem*>;

  // The main game mode has begun play (MainGameMode::Initialized is already true).
  inline static HubEvent<> e_onMainGameModeBeginPlay;
  // The board's cell events: (item, cell type, slot index).
  inline static CellEvent e_onNewItemToCell;
  inline static CellEvent e_onRemoveItemFromCell;
  inline static CellEvent e_onAddItemToCell;
  inline static CellEvent e_onCellItemUpdate;
  inline static HubEvent<EquipmentData::EType> e_onNoFreeSlots;
  // Raised before each of the four cell events above whose cell type is EQUIP.
  inline static CellEvent e_onCellEquipItem;
  inline static HubEvent<const Ferrule::Item&, engine::Transform*> e_onAutoMerge;
  // The board screens' events: (slot, item view).
  inline static BoardScreenEvent e_onUIAddToCell;
  inline static BoardScreenEvent e_onUIMergeCell;  // after the default haptic
  inline static BoardScreenEvent e_onUIRemoveFromCell;
  // The stage sequence.
  inline static HubEvent<IStage&> e_onStagePreBegin;
  inline static HubEvent<IStage&> e_onStageBegin;
  inline static HubEvent<IStage&> e_onStageEndPlay;
  inline static HubEvent<const Ferrule::Attribute&, const Ferrule::AttributeModifier&> e_onStageUnitAttributeChange;
  inline static HubEvent<IUnit&> e_onUnitEndPlay;
  inline static HubEvent<IStage&, double> e_onStageComplete;  // (stage, seconds it took)
  inline static HubEvent<const mpz_class&, const mpz_class&> e_onStageProgress;  // (remaining, total health)
  inline static HubEvent<const std::string&> e_onSwitchBackground;
  // The player and the squad.
  inline static HubEvent<std::int32_t> e_onPlayerLevelUp;
  inline static HubEvent<Unit_Player*, std::int32_t, const std::string&> e_onNewUnitInSquad;
  inline static HubEvent<Gun*, const mpz_class&> e_onGunDamageUpdate;
  // The two stores: (stored item, signed change, new entry) and (stored number, change).
  inline static HubEvent<Ferrule::Item&, std::int32_t, bool> e_onItemChange;
  inline static HubEvent<Ferrule::BigNum&, const Ferrule::BigNum&> e_onBigNumChange;
  // Missions, boosts, offers, ads, idle drop and forge.
  inline static HubEvent<const Ferrule::MissionData&> e_onMissionUpdate;
  inline static HubEvent<const Ferrule::PlayerMissionsData&> e_onNewMissions;
  inline static HubEvent<const BoostData*> e_onBoostUpdate;
  inline static HubEvent<const std::string&, bool> e_onPurchaseResult;  // (product id, granted)
  inline static HubEvent<const publisher::AdInfo&> e_onAdDisplay;
  inline static HubEvent<double> e_onIdleDrop;  // seconds accrued
  inline static HubEvent<const Ferrule::Item&> e_onForgeItem;
  inline static HubEvent<const Ferrule::BigNum&> e_onSellForgeItem;
  inline static HubEvent<const Ferrule::Item&, const Ferrule::Item*> e_onForgeEquipItem;  // (equipped, previous or null)

  // A routine for the caller to await: nothing when a hub exists; otherwise it instantiates
  // the template at a_path into the current scene and waits, a frame at a time, until that
  // has finished, whatever its outcome.
  static engine::Routine Load(std::string a_path);

 protected:
  void Init() override;
  void OnDestroyRoutine() override;

 private:
  // Relays, one per source event.
  void OnNewItemToCellEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex);
  void OnAddItemToCellEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex);
  void OnRemoveItemFromCellEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex);
  void OnCellItemUpdate(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex);
  void OnNoFreeSlotsEvent(EquipmentData::EType a_equipmentType);
  void OnAutoMergeEvent(const Ferrule::Item& a_item, engine::Transform* a_uiPoint);
  void OnUIAddToCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem);
  void OnUIMergeCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem);
  void OnUIRemoveFromCell(UIDropTarget* a_target, UICellItem* a_cellItem);
  void OnStagePreBeginEvent(IStage& a_stage);
  void OnStageBeginEvent(IStage& a_stage);
  void OnStageEndPlayEvent(IStage& a_stage);
  void OnStageUnitAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf);
  void OnUnitEndPlayEvent(IUnit& a_unit);
  void OnStageCompleteEvent(IStage& a_stage, double a_stageTime);
  void OnStageProgressEvent(const mpz_class& a_current, const mpz_class& a_total);
  void OnSwitchBackgroundEvent(const std::string& a_newEnv);
  void OnLevelUpEvent(std::int32_t a_newLevel);
  void OnNewUnitInSquadEvent(Unit_Player* a_unit, std::int32_t a_index, const std::string& a_newUnitId);
  void OnGunDamageUpdateEvent(Gun* a_gun, const mpz_class& a_damage);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
  void OnMissionUpdateEvent(const Ferrule::MissionData& a_data);
  void OnNewMissionsEvent(const Ferrule::PlayerMissionsData& a_data);
  void OnBoostUpdateEvent(const BoostData* a_data);
  void OnPurchaseResultEvent(const std::string& a_sku, bool a_result);
  void OnAdDisplayEvent(const publisher::AdInfo& a_info);
  void OnIdleDropCollectEvent(double a_elapsedSeconds);
  void OnForgeItemEvent(const Ferrule::Item& a_item);
  void OnForgeSellForgeItemEvent(const Ferrule::BigNum& a_reward);
  void OnForgeEquipItemEvent(const Ferrule::Item& a_current, const Ferrule::Item* a_prev);
  void OnMainGameModeBeginPlayEvent();

  // Subscriptions, each acting only while its source is there (see the source file).
  void ToggleSubsToSlotsEvents(bool a_on);
  void ToggleSubsToUISlots(bool a_on);
  void ToggleSubsToStageController(bool a_on);
  void ToggleSubsToPlayerController(bool a_on);
  void ToggleSubsToMainGameMode(bool a_on);
  void ToggleSubsToMissions(bool a_on);
  void ToggleSubsToBoosts(bool a_on);
  void ToggleSubsToForge(bool a_on);
  void ToggleSubsToAutoController(bool a_on);
  void ToggleSubsToIdleDrop(bool a_on);
  void ToggleSubsToMainGameModeBeginPlay(bool a_on);
  void ToggleSubsToPurchases(bool a_on);
};

// Registers the hub's template (a scene object with the hub) under
// Constants::Path::GAME_WIDE_EVENTS_PREFAB; call once the runtime exists.
void RegisterGameWideEventsTemplate();

}  // namespace game
