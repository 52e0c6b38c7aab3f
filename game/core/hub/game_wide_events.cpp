/*
 * Connects one hub object to the events of the game's parts and passes each on through a static
 * event, using three groups of methods: lifecycle, relays and subscription toggles. Init
 * subscribes to the sources that are static, then either waits for the mode's begin-play or, if
 * the mode is already initialized, takes the board's cell events at once. The begin-play handler
 * turns on the remaining toggles, and OnDestroyRoutine turns them all off. A toggle looks up its
 * source afresh on each call, and the class has no member that records what is subscribed, so its
 * Add and Remove branches must name the same handlers.
 */
#include "game/core/hub/game_wide_events.h"

#include "framework/missions/missions_controller.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/main_ui_interface.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/assets/templates.h"
#include "publisher/ads/ads_manager.h"

namespace game {
namespace {

// The mode whose sources the hub may use, under each toggle's gate.
MainGameMode* ModeIfInitialized() { return MainGameMode::Initialized() ? MainGameMode::Live() : nullptr; }

}  // namespace

// The path is taken by value because a coroutine keeps its parameters in its own frame. A
// reference could dangle once the routine has been suspended and the caller's string is gone.
engine::Routine GameWideEvents::Load(std::string a_path) {
  if (Exist()) co_return;
  // The task stays a local of the routine, so it lives across the suspensions of the loop below.
  // Its result is not read here, so a caller that needs to know whether a hub now exists has to
  // check that itself.
  const engine::Task<engine::Ref<engine::SceneObject>> load = engine::Templates::InstantiateAsync(a_path);
  while (!load.IsDone()) co_await engine::NextFrame();
}

// The hub starts when it comes into being rather than before its first frame: the game mode
// may begin play in the very frame the hub arrives (or before it, when both are in the scene
// from the start), and a hub that missed begin play would relay almost nothing all run.
void GameWideEvents::Init() {
  // This source is a static event, as are offer completion and the mode's begin-play, so
  // subscribing needs no live object and no gate.
  publisher::AdsManager::e_onAdShown.Add(this, &GameWideEvents::OnAdDisplayEvent);
  ToggleSubsToPurchases(true);
  // Exactly one branch runs. With an initialized mode there is no begin-play left to wait for, so
  // OnMainGameModeBeginPlayEvent never runs for this hub and the toggles it would turn on stay
  // off, apart from the cell events taken here.
  if (MainGameMode::Initialized()) {
    ToggleSubsToSlotsEvents(true);
    return;
  }
  // The cell events are left alone on this path, because the begin-play handler turns them on
  // itself. Subscribing here as well would add the same five handlers twice.
  ToggleSubsToMainGameModeBeginPlay(true);
}

// Undoes every subscription without asking which path Init took. Some of these calls therefore ask
// to remove handlers that were not added, such as the stage handlers of a hub that started after
// begin-play, or the begin-play handler once it has already been removed.
void GameWideEvents::OnDestroyRoutine() {
  publisher::AdsManager::e_onAdShown.Remove(this, &GameWideEvents::OnAdDisplayEvent);
  ToggleSubsToForge(false);
  ToggleSubsToPurchases(false);
  ToggleSubsToBoosts(false);
  ToggleSubsToMissions(false);
  ToggleSubsToMainGameMode(false);
  ToggleSubsToStageController(false);
  ToggleSubsToMainGameModeBeginPlay(false);
  ToggleSubsToUISlots(false);
  ToggleSubsToSlotsEvents(false);
  ToggleSubsToPlayerController(false);
  ToggleSubsToAutoController(false);
  ToggleSubsToIdleDrop(false);
}

void GameWideEvents::OnMainGameModeBeginPlayEvent() {
  // Must stay ahead of the toggles. If a listener adds an item to the store during this raise, for
  // example, OnItemChangeEvent is not attached yet and e_onItemChange stays silent; moved below
  // the toggles, the same change would be relayed.
  e_onMainGameModeBeginPlay.Raise();
  ToggleSubsToAutoController(true);
  ToggleSubsToIdleDrop(true);
  ToggleSubsToPlayerController(true);
  ToggleSubsToMainGameMode(true);
  ToggleSubsToStageController(true);
  // Runs while that very event is being raised. With the handler gone, another begin-play would
  // not run this list again and add every relay a second time.
  ToggleSubsToMainGameModeBeginPlay(false);
  ToggleSubsToSlotsEvents(true);
  ToggleSubsToUISlots(true);
  ToggleSubsToMissions(true);
  ToggleSubsToBoosts(true);
  ToggleSubsToForge(true);
}

// The relays.

void GameWideEvents::OnNewItemToCellEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex) {
  // For an item put in EQUIP slot 2, listeners get e_onCellEquipItem(item, EQUIP, 2) and then
  // e_onNewItemToCell(item, EQUIP, 2). For another cell type only the second is raised. A listener
  // on both events therefore hears an equip change twice, the equip event first.
  if (a_cellType == ECellType::EQUIP) e_onCellEquipItem.Raise(a_item, ECellType::EQUIP, a_slotIndex);
  e_onNewItemToCell.Raise(a_item, a_cellType, a_slotIndex);
}

void GameWideEvents::OnAddItemToCellEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex) {
  if (a_cellType == ECellType::EQUIP) e_onCellEquipItem.Raise(a_item, ECellType::EQUIP, a_slotIndex);
  e_onAddItemToCell.Raise(a_item, a_cellType, a_slotIndex);
}

void GameWideEvents::OnRemoveItemFromCellEvent(const Ferrule::Item& a_item, ECellType a_cellType,
                                               std::int32_t a_slotIndex) {
  // A removal raises the equip event too, with arguments of the same form as an addition. That
  // event alone does not say whether the item came or went, so a listener that must know needs the
  // specific event that follows.
  if (a_cellType == ECellType::EQUIP) e_onCellEquipItem.Raise(a_item, ECellType::EQUIP, a_slotIndex);
  e_onRemoveItemFromCell.Raise(a_item, a_cellType, a_slotIndex);
}

void GameWideEvents::OnCellItemUpdate(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex) {
  if (a_cellType == ECellType::EQUIP) e_onCellEquipItem.Raise(a_item, ECellType::EQUIP, a_slotIndex);
  e_onCellItemUpdate.Raise(a_item, a_cellType, a_slotIndex);
}

void GameWideEvents::OnNoFreeSlotsEvent(EquipmentData::EType a_equipmentType) { e_onNoFreeSlots.Raise(a_equipmentType); }

void GameWideEvents::OnAutoMergeEvent(const Ferrule::Item& a_item, engine::Transform* a_uiPoint) {
  e_onAutoMerge.Raise(a_item, a_uiPoint);
}

void GameWideEvents::OnUIAddToCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem) {
  e_onUIAddToCell.Raise(a_target, a_cellItem);
}

void GameWideEvents::OnUIMergeCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem) {
  // Played before the relay and without regard to listeners, so each merge a screen reports gives
  // its haptic even when nobody is subscribed to e_onUIMergeCell.
  OrvaneStatics::DefaultHapticPlay();
  e_onUIMergeCell.Raise(a_target, a_cellItem);
}

void GameWideEvents::OnUIRemoveFromCell(UIDropTarget* a_target, UICellItem* a_cellItem) {
  e_onUIRemoveFromCell.Raise(a_target, a_cellItem);
}

void GameWideEvents::OnStagePreBeginEvent(IStage& a_stage) { e_onStagePreBegin.Raise(a_stage); }
void GameWideEvents::OnStageBeginEvent(IStage& a_stage) { e_onStageBegin.Raise(a_stage); }
void GameWideEvents::OnStageEndPlayEvent(IStage& a_stage) { e_onStageEndPlay.Raise(a_stage); }

void GameWideEvents::OnStageUnitAttributeChangeEvent(const Ferrule::Attribute& a_attrib,
                                                     const Ferrule::AttributeModifier& a_mf) {
  e_onStageUnitAttributeChange.Raise(a_attrib, a_mf);
}

void GameWideEvents::OnUnitEndPlayEvent(IUnit& a_unit) { e_onUnitEndPlay.Raise(a_unit); }

void GameWideEvents::OnStageCompleteEvent(IStage& a_stage, double a_stageTime) {
  e_onStageComplete.Raise(a_stage, a_stageTime);
}

void GameWideEvents::OnStageProgressEvent(const mpz_class& a_current, const mpz_class& a_total) {
  e_onStageProgress.Raise(a_current, a_total);
}

void GameWideEvents::OnSwitchBackgroundEvent(const std::string& a_newEnv) { e_onSwitchBackground.Raise(a_newEnv); }

void GameWideEvents::OnLevelUpEvent(std::int32_t a_newLevel) { e_onPlayerLevelUp.Raise(a_newLevel); }

void GameWideEvents::OnNewUnitInSquadEvent(Unit_Player* a_unit, std::int32_t a_index, const std::string& a_newUnitId) {
  e_onNewUnitInSquad.Raise(a_unit, a_index, a_newUnitId);
}

void GameWideEvents::OnGunDamageUpdateEvent(Gun* a_gun, const mpz_class& a_damage) {
  e_onGunDamageUpdate.Raise(a_gun, a_damage);
}

// The item is a non-const reference to the object the source passed, so a change made by one
// listener is seen by the listeners after it and by the source.
void GameWideEvents::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag) {
  e_onItemChange.Raise(a_current, a_delta, a_newFlag);
}

void GameWideEvents::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) {
  e_onBigNumChange.Raise(a_current, a_delta);
}

void GameWideEvents::OnMissionUpdateEvent(const Ferrule::MissionData& a_data) { e_onMissionUpdate.Raise(a_data); }
void GameWideEvents::OnNewMissionsEvent(const Ferrule::PlayerMissionsData& a_data) { e_onNewMissions.Raise(a_data); }
void GameWideEvents::OnBoostUpdateEvent(const BoostData* a_data) { e_onBoostUpdate.Raise(a_data); }

// A false result is relayed just like a true one, so listeners must test the flag before treating
// the event as a completed purchase.
void GameWideEvents::OnPurchaseResultEvent(const std::string& a_sku, bool a_result) {
  e_onPurchaseResult.Raise(a_sku, a_result);
}

void GameWideEvents::OnAdDisplayEvent(const publisher::AdInfo& a_info) { e_onAdDisplay.Raise(a_info); }
void GameWideEvents::OnIdleDropCollectEvent(double a_elapsedSeconds) { e_onIdleDrop.Raise(a_elapsedSeconds); }
void GameWideEvents::OnForgeItemEvent(const Ferrule::Item& a_item) { e_onForgeItem.Raise(a_item); }
void GameWideEvents::OnForgeSellForgeItemEvent(const Ferrule::BigNum& a_reward) { e_onSellForgeItem.Raise(a_reward); }

// The previous item is forwarded as a pointer without being read here, so null reaches the
// listeners and each of them has to check for it.
void GameWideEvents::OnForgeEquipItemEvent(const Ferrule::Item& a_current, const Ferrule::Item* a_prev) {
  e_onForgeEquipItem.Raise(a_current, a_prev);
}

// The subscriptions. Each acts only while its gate holds, at teardown too: a source that is
// gone by then took the hub's handlers with it, and a handler left on a live source is
// skipped once the hub is destroyed.

void GameWideEvents::ToggleSubsToSlotsEvents(bool a_on) {
  MainGameMode* mode = MainGameMode::Live();
  // The gate is a live mode with a cells controller; Initialized is not asked. Init and the
  // begin-play handler both use this toggle, but a given hub turns it on through only one of them.
  ICellsController* cells = mode ? mode->CController() : nullptr;
  if (!cells) return;
  if (a_on) {
    cells->e_onNewItemInCell.Add(this, &GameWideEvents::OnNewItemToCellEvent);
    cells->e_onAddItemToCell.Add(this, &GameWideEvents::OnAddItemToCellEvent);
    cells->e_onRemoveItemFromCell.Add(this, &GameWideEvents::OnRemoveItemFromCellEvent);
    cells->e_onItemUpdate.Add(this, &GameWideEvents::OnCellItemUpdate);
    cells->e_onNoFreeSlots.Add(this, &GameWideEvents::OnNoFreeSlotsEvent);
  } else {
    cells->e_onNoFreeSlots.Remove(this, &GameWideEvents::OnNoFreeSlotsEvent);
    cells->e_onItemUpdate.Remove(this, &GameWideEvents::OnCellItemUpdate);
    cells->e_onRemoveItemFromCell.Remove(this, &GameWideEvents::OnRemoveItemFromCellEvent);
    cells->e_onAddItemToCell.Remove(this, &GameWideEvents::OnAddItemToCellEvent);
    cells->e_onNewItemInCell.Remove(this, &GameWideEvents::OnNewItemToCellEvent);
  }
}

void GameWideEvents::ToggleSubsToUISlots(bool a_on) {
  IMainUI* ui = FindMainUI();
  if (!ui) return;
  // Covers the screens listed at the moment of the call. As the toggle is turned on once, at
  // begin-play, a screen that joins the list later is not relayed.
  for (const InterfaceRef<IBoardScreen>& entry : ui->GetAllCells()) {
    IBoardScreen* screen = entry.Get();
    // An entry may no longer refer to a screen; skipping it lets the rest of the list still be
    // handled.
    if (!screen) continue;
    if (a_on) {
      screen->e_onMerge.Add(this, &GameWideEvents::OnUIMergeCellEvent);
      screen->e_onAddToSlot.Add(this, &GameWideEvents::OnUIAddToCellEvent);
      screen->e_onRemoveFromSlot.Add(this, &GameWideEvents::OnUIRemoveFromCell);
    } else {
      screen->e_onRemoveFromSlot.Remove(this, &GameWideEvents::OnUIRemoveFromCell);
      screen->e_onAddToSlot.Remove(this, &GameWideEvents::OnUIAddToCellEvent);
      screen->e_onMerge.Remove(this, &GameWideEvents::OnUIMergeCellEvent);
    }
  }
}

void GameWideEvents::ToggleSubsToStageController(bool a_on) {
  MainGameMode* mode = MainGameMode::Live();
  // Without a stage controller all eight stage relays are skipped together. The Add and Remove
  // lists mirror each other, so a new stage event needs a line in both branches.
  IStageController* stages = mode ? mode->SController() : nullptr;
  if (!stages) return;
  if (a_on) {
    stages->e_onStageComplete.Add(this, &GameWideEvents::OnStageCompleteEvent);
    stages->e_onStageUnitAttributeChange.Add(this, &GameWideEvents::OnStageUnitAttributeChangeEvent);
    stages->e_onUnitEndPlay.Add(this, &GameWideEvents::OnUnitEndPlayEvent);
    stages->e_onStageEndPlay.Add(this, &GameWideEvents::OnStageEndPlayEvent);
    stages->e_onStagePreBegin.Add(this, &GameWideEvents::OnStagePreBeginEvent);
    stages->e_onStageBegin.Add(this, &GameWideEvents::OnStageBeginEvent);
    stages->e_onStageProgress.Add(this, &GameWideEvents::OnStageProgressEvent);
    stages->e_onSwitchBackground.Add(this, &GameWideEvents::OnSwitchBackgroundEvent);
  } else {
    stages->e_onSwitchBackground.Remove(this, &GameWideEvents::OnSwitchBackgroundEvent);
    stages->e_onStageProgress.Remove(this, &GameWideEvents::OnStageProgressEvent);
    stages->e_onStageBegin.Remove(this, &GameWideEvents::OnStageBeginEvent);
    stages->e_onStagePreBegin.Remove(this, &GameWideEvents::OnStagePreBeginEvent);
    stages->e_onStageEndPlay.Remove(this, &GameWideEvents::OnStageEndPlayEvent);
    stages->e_onUnitEndPlay.Remove(this, &GameWideEvents::OnUnitEndPlayEvent);
    stages->e_onStageUnitAttributeChange.Remove(this, &GameWideEvents::OnStageUnitAttributeChangeEvent);
    stages->e_onStageComplete.Remove(this, &GameWideEvents::OnStageCompleteEvent);
  }
}

void GameWideEvents::ToggleSubsToPlayerController(bool a_on) {
  // This gate is stricter than Live alone: the mode must also report itself initialized, which the
  // header promises is already so when begin-play is raised.
  MainGameMode* mode = ModeIfInitialized();
  IPlayerController* player = mode ? mode->PController() : nullptr;
  if (!player) return;
  // The squad is optional and is asked for again on every call. When it is null the level-up relay
  // still works, and only the two squad relays are left out.
  IPlayerSquad* squad = player->Squad();
  if (a_on) {
    player->e_onLevelUp.Add(this, &GameWideEvents::OnLevelUpEvent);
    if (squad) {
      squad->e_onNewUnitInSquad.Add(this, &GameWideEvents::OnNewUnitInSquadEvent);
      squad->e_onGunDamageUpdate.Add(this, &GameWideEvents::OnGunDamageUpdateEvent);
    }
  } else {
    player->e_onLevelUp.Remove(this, &GameWideEvents::OnLevelUpEvent);
    if (squad) {
      squad->e_onGunDamageUpdate.Remove(this, &GameWideEvents::OnGunDamageUpdateEvent);
      squad->e_onNewUnitInSquad.Remove(this, &GameWideEvents::OnNewUnitInSquadEvent);
    }
  }
}

void GameWideEvents::ToggleSubsToMainGameMode(bool a_on) {
  MainGameMode* mode = ModeIfInitialized();
  Ferrule::ItemStore* store = mode ? mode->Store() : nullptr;
  if (!store) return;
  // The mode needs no null check here, because a non-null store can only have come from a non-null
  // mode. The item store also gates the big-number store: without the first, the second is not
  // subscribed even if it exists.
  Ferrule::BigNumStore* bigStore = mode->BigStore();
  if (a_on) {
    store->e_onItemChange.Add(this, &GameWideEvents::OnItemChangeEvent);
    if (bigStore) bigStore->e_onBigNumChange.Add(this, &GameWideEvents::OnBigNumChangeEvent);
  } else {
    if (bigStore) bigStore->e_onBigNumChange.Remove(this, &GameWideEvents::OnBigNumChangeEvent);
    store->e_onItemChange.Remove(this, &GameWideEvents::OnItemChangeEvent);
  }
}

void GameWideEvents::ToggleSubsToMissions(bool a_on) {
  MainGameMode* mode = MainGameMode::Live();
  Ferrule::MissionsController* missions = mode ? mode->MissionsBase() : nullptr;
  if (!missions) return;
  if (a_on) {
    missions->e_onMissionUpdate.Add(this, &GameWideEvents::OnMissionUpdateEvent);
    missions->e_onNewMissions.Add(this, &GameWideEvents::OnNewMissionsEvent);
  } else {
    missions->e_onNewMissions.Remove(this, &GameWideEvents::OnNewMissionsEvent);
    missions->e_onMissionUpdate.Remove(this, &GameWideEvents::OnMissionUpdateEvent);
  }
}

void GameWideEvents::ToggleSubsToBoosts(bool a_on) {
  MainGameMode* mode = MainGameMode::Live();
  IBoostsController* boosts = mode ? mode->BController() : nullptr;
  if (!boosts) return;
  if (a_on) {
    boosts->e_onBoostUpdate.Add(this, &GameWideEvents::OnBoostUpdateEvent);
  } else {
    boosts->e_onBoostUpdate.Remove(this, &GameWideEvents::OnBoostUpdateEvent);
  }
}

void GameWideEvents::ToggleSubsToForge(bool a_on) {
  MainGameMode* mode = ModeIfInitialized();
  IForgeController* forge = mode ? mode->FController() : nullptr;
  if (!forge) return;
  if (a_on) {
    forge->e_onForgeItem.Add(this, &GameWideEvents::OnForgeItemEvent);
    forge->e_onForgeSellItem.Add(this, &GameWideEvents::OnForgeSellForgeItemEvent);
    forge->e_onForgeEquipItem.Add(this, &GameWideEvents::OnForgeEquipItemEvent);
  } else {
    forge->e_onForgeEquipItem.Remove(this, &GameWideEvents::OnForgeEquipItemEvent);
    forge->e_onForgeSellItem.Remove(this, &GameWideEvents::OnForgeSellForgeItemEvent);
    forge->e_onForgeItem.Remove(this, &GameWideEvents::OnForgeItemEvent);
  }
}

void GameWideEvents::ToggleSubsToAutoController(bool a_on) {
  MainGameMode* mode = ModeIfInitialized();
  IAutoController* automatic = mode ? mode->AutoController() : nullptr;
  if (!automatic) return;
  if (a_on) {
    automatic->e_onAutoMerge.Add(this, &GameWideEvents::OnAutoMergeEvent);
  } else {
    automatic->e_onAutoMerge.Remove(this, &GameWideEvents::OnAutoMergeEvent);
  }
}

void GameWideEvents::ToggleSubsToIdleDrop(bool a_on) {
  MainGameMode* mode = MainGameMode::Live();
  IIdleDropController* idleDrop = mode ? mode->IdleDrop() : nullptr;
  if (!idleDrop) return;
  if (a_on) {
    idleDrop->e_onIdleDropCollect.Add(this, &GameWideEvents::OnIdleDropCollectEvent);
  } else {
    idleDrop->e_onIdleDropCollect.Remove(this, &GameWideEvents::OnIdleDropCollectEvent);
  }
}

// The event belongs to the class rather than to an instance, so the hub can subscribe before any
// mode exists, which is the case Init relies on.
void GameWideEvents::ToggleSubsToMainGameModeBeginPlay(bool a_on) {
  if (a_on) {
    MainGameMode::e_onBeginPlay.Add(this, &GameWideEvents::OnMainGameModeBeginPlayEvent);
  } else {
    MainGameMode::e_onBeginPlay.Remove(this, &GameWideEvents::OnMainGameModeBeginPlayEvent);
  }
}

void GameWideEvents::ToggleSubsToPurchases(bool a_on) {
  if (a_on) {
    OfferCompletion::e_onOfferCompleted.Add(this, &GameWideEvents::OnPurchaseResultEvent);
  } else {
    OfferCompletion::e_onOfferCompleted.Remove(this, &GameWideEvents::OnPurchaseResultEvent);
  }
}

// Registers a builder, not an object: no hub exists until the template is instantiated. The lambda
// captures nothing, so it can be run at any later time without depending on this call's locals.
void RegisterGameWideEventsTemplate() {
  engine::Templates::Register(Constants::Path::GAME_WIDE_EVENTS_PREFAB,
                              [](engine::SceneObject& a_root) { a_root.AddComponent<GameWideEvents>(); });
}

}  // namespace game
