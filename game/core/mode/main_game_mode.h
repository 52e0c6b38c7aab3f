#pragma once
// MainGameMode: the root of the main scene. It owns the two economy stores (items and big
// numbers), finds the game's controllers among its children and begins and ends them in a
// fixed order, grants the rewards of taken offers, and offers the static facade through
// which the rest of the game reads and changes the economy.
//
// Rules callers rely on:
// - Every static operation is safe while no mode exists (or before its stores are loaded):
//   reads give null or 0, tests and removals false, additions do nothing.
// - An Item of type "BIGNUM" stands for the big number with its id and amount in Add,
//   Remove and Has; Get, GetItemAmount and GetItemOfType always read the item store.
// - Get hands out the stored objects themselves (see ItemStore for how long they live);
//   copy what you keep.
// - Initialized() is true from the end of begin play until end play, and already true when
//   e_onBeginPlay is raised. Components that may come up earlier test it and otherwise wait
//   for that event (or the hub's e_onMainGameModeBeginPlay).
// - Saving: Save writes the stores, the board and the boosts (those that are loaded), and
//   once play has begun the forge, in one transaction, unless saving is suspended. The stores are also saved when
//   the program quits (window closed, Ctrl+C, end of a timed run), under the same rule.
// - End play runs when the mode's scene is unloaded, before any of its objects end, so the
//   controllers are ended in their order while they are all still there; a mode destroyed
//   on its own still ends play, reaching the controllers that are left.
// - A controller is found once, at begin play; one that is missing is logged and every call
//   on it is skipped.

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/bignum/big_num_store.h"
#include "framework/core/manager.h"
#include "framework/items/item.h"
#include "framework/items/item_store.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/interfaces/main_ui_interface.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"

namespace engine {
class Scene;
}

namespace Ferrule {
class MissionsController;
}

namespace game {

class LocaleInitializer;

class MainGameMode : public Ferrule::AManager<MainGameMode> {
 public:
  // Raised once when begin play has finished, and at the start of end play.
  inline static engine::Event<> e_onBeginPlay;
  inline static engine::Event<> e_onEndPlay;

  // Scene data: the locale made ready before anything else (optional), and the main
  // interface root.
  engine::Ref<LocaleInitializer> m_localeInitializer;
  InterfaceRef<IMainUI> m_ui;

  // The live mode, or null. Never makes one.
  static MainGameMode* Live();
  static bool Initialized() { return s_initialized; }

  // Saving is on unless a live holder has suspended it (the first tutorial, while it runs).
  // A holder that is destroyed without resuming no longer counts, so a tutorial that never
  // ends cannot switch saving off for the rest of the run.
  static bool SaveFlag();
  static void SuspendSaving(const engine::Object& a_holder);
  static void ResumeSaving(const engine::Object& a_holder);

  // The stores (null before begin play) and the controllers found at begin play (null when
  // missing or gone).
  Ferrule::ItemStore* Store() const { return m_store.get(); }
  Ferrule::BigNumStore* BigStore() const { return m_bigStore.get(); }
  IUnitsController* UController() const { return m_units.Get(); }
  IStageController* SController() const { return m_stages.Get(); }
  ICellsController* CController() const { return m_cells.Get(); }
  IPlayerController* PController() const { return m_player.Get(); }
  IOrvaneMissionsController* MController() const { return m_missions.Get(); }
  // The missions controller as the framework's missions base (its EndPlay and events).
  Ferrule::MissionsController* MissionsBase() const;
  IBoostsController* BController() const { return m_boosts.Get(); }
  IIdleDropController* IdleDrop() const { return m_idleDrop.Get(); }
  IForgeController* FController() const { return m_forge.Get(); }
  ILeaderboardController* LController() const { return m_leaderboard.Get(); }
  IPartnersController* PartnersController() const { return m_partners.Get(); }
  IAutoController* AutoController() const { return m_auto.Get(); }
  IPetController* Pet() const { return m_pet.Get(); }
  IDailyRewardController* DailyReward() const { return m_dailyReward.Get(); }
  IWeeklyRewardController* WeeklyReward() const { return m_weeklyReward.Get(); }

  // The facade.
  // The item store's live table of one type, or null.
  static const Ferrule::ItemStore::IdMap* GetItemOfType(std::string_view a_type);
  // The live stored item, or null.
  static Ferrule::Item* Get(std::string_view a_type, std::string_view a_id);
  static std::int32_t GetItemAmount(std::string_view a_type, std::string_view a_id);
  // A copy of the stored big number, or a zero number of that id.
  static Ferrule::BigNum Get(std::string_view a_id);
  static mpz_class GetBigNumAmount(std::string_view a_id);
  // Whether the store holds at least the amount.
  static bool Has(const Ferrule::BigNum& a_num);
  static bool Has(const Ferrule::Item& a_item);
  // Adds to the store without clamping to max. Unless a_doNotModify, "PLAYER"/"XP" and big
  // numbers get the income multiplier of their id first.
  static void Add(const Ferrule::Item& a_item, bool a_doNotModify = false);
  static void Add(const Ferrule::BigNum& a_num, bool a_doNotModify = false);
  // Always with the multiplier; o_actualAddedAmount is what was added, none when nothing was.
  static void Add(const Ferrule::BigNum& a_num, std::optional<Ferrule::BigNum>& o_actualAddedAmount);
  static void Add(const std::vector<Ferrule::Item>& a_items);
  // All or nothing; false with nothing changed when the store holds less (or no item store).
  static bool Remove(const Ferrule::Item& a_item, bool a_removeIfZero = false);
  static bool Remove(const Ferrule::BigNum& a_num);
  // The level of a newly bought item of the kind: upgrades + artifacts of its level id + 1.
  static std::int32_t GetEquipmentLevel(EquipmentData::EType a_type);
  static bool HasAdsFree();
  static void Save();
  // Writes the two stores (those that are loaded).
  static void SaveStores();
  // The stage reset: from stage s back to max(unlock stage, s / 2), paying spheres with the
  // income multiplier, and the stage sequence restarted there. False (and no change) without
  // a mode or configuration root, below the unlock stage, or while the stage sequence refuses
  // a restart (one is still running). o_reward is the reward before the multiplier (zero
  // spheres when refused at the unlock rule, none without a root or when the sequence refused).
  static bool ResetStage(std::optional<Ferrule::BigNum>& o_reward);

  // The income multiplier.
  // Only big numbers and "PLAYER"/"XP" get it.
  static bool CanApplyIncomeMfForItem(const Ferrule::Item& a_item);
  // The sum of the income terms of an id, in single precision; 0 for an empty id.
  static float GetIncomeMfForItemById(std::string_view a_id);
  // The item to add: a_item itself, or a copy with amount + max(1, round(m × amount)).
  static Ferrule::Item ApplyIncomeMfIfAny(const Ferrule::Item& a_item);
  // The number to add: a_num itself, or a copy with amount + a_num scaled by m.
  static Ferrule::BigNum ApplyIncomeMfIfAny(const Ferrule::BigNum& a_num);

 protected:
  void Init() override;
  void OnStart() override;
  void OnDestroyRoutine() override;
  void OnApplicationQuit() override;

 private:
  // Locale, hub and configuration root, then begin play.
  engine::Routine StartingRoutine();
  engine::Routine BeginPlayRoutine();
  void EndPlay();
  void OnSceneUnloading(engine::Scene& a_scene);
  void InitComponentsReferences();
  static std::unique_ptr<Ferrule::ItemStore> LoadItemStore();
  static std::unique_ptr<Ferrule::BigNumStore> LoadBigStore();
  void ToggleSubsToPurchases(bool a_on);

  // Offer rewards.
  void OnPurchaseResultEvent(const std::string& a_sku, bool a_result);
  void OnPartnerPurchaseResultRoutine();
  bool OnInAppPurchaseResult_NotShopReward(std::string_view a_sku);
  bool OnForgeOfferPurchaseResult(std::string_view a_sku);
  void OnShopEntryPurchaseResultRoutine(std::string_view a_sku);

  inline static bool s_initialized = false;
  inline static std::vector<engine::ObjectId> s_saveSuspenders;

  bool m_playEnded = false;
  std::unique_ptr<Ferrule::ItemStore> m_store;
  std::unique_ptr<Ferrule::BigNumStore> m_bigStore;
  InterfaceRef<IUnitsController> m_units;
  InterfaceRef<IStageController> m_stages;
  InterfaceRef<ICellsController> m_cells;
  InterfaceRef<IPlayerController> m_player;
  InterfaceRef<IOrvaneMissionsController> m_missions;
  InterfaceRef<IBoostsController> m_boosts;
  InterfaceRef<IIdleDropController> m_idleDrop;
  InterfaceRef<IForgeController> m_forge;
  InterfaceRef<ILeaderboardController> m_leaderboard;
  InterfaceRef<IPartnersController> m_partners;
  InterfaceRef<IAutoController> m_auto;
  InterfaceRef<IPetController> m_pet;
  InterfaceRef<IDailyRewardController> m_dailyReward;
  InterfaceRef<IWeeklyRewardController> m_weeklyReward;
};

}  // namespace game
