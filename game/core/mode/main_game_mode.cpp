/*
 * Runs the life of the game's root mode. OnStart waits for the locale, the event hub and the
 * configuration, then BeginPlayRoutine loads both stores, finds the controllers and begins them
 * one after another before it raises e_onBeginPlay. EndPlay takes controllers down again, and is
 * reached from the unloading of the mode's scene or from its own destruction, whichever comes
 * first. The stores must be in place before the controllers begin, because the static facade reads
 * them. Saving goes through Save, which a static list of holder ids can suspend.
 */
#include "game/core/mode/main_game_mode.h"

#include <algorithm>
#include <exception>
#include <string>

#include "framework/bignum/big_num_json.h"
#include "framework/core/configs.h"
#include "framework/items/item_json.h"
#include "framework/missions/missions_controller.h"
#include "framework/persistence/persistence.h"
#include "framework/ticking/with_ticking_coroutine.h"
#include "framework/ui/ui_loader_between.h"
#include "game/core/configs/config_stages.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/launch/locale_initializer.h"
#include "game/core/tutorial/first_tutorial_done.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The id of the first tutorial's hint item.
constexpr char kFirstTutorialHint[] = "0";

// Finds one controller and logs the fixed sentence when it is missing.
template <class I>
InterfaceRef<I> FindController(InterfaceRef<I> a_found, const char* a_missingError, const engine::Component* a_context) {
  // A missing controller is logged, but the empty reference is still returned, so start-up goes on
  // and later calls test the getter for null.
  if (!a_found) engine::Log::Error(a_missingError, a_context);
  return a_found;
}

}  // namespace

MainGameMode* MainGameMode::Live() { return Exist() ? I() : nullptr; }

Ferrule::MissionsController* MainGameMode::MissionsBase() const {
  return m_missions ? m_missions.As<Ferrule::MissionsController>() : nullptr;
}

bool MainGameMode::SaveFlag() {
  // With no holders, or only ids of objects that have died, none_of is true and saving stays on.
  return std::none_of(s_saveSuspenders.begin(), s_saveSuspenders.end(), [](engine::ObjectId a_id) { return engine::IsAlive(a_id); });
}

void MainGameMode::SuspendSaving(const engine::Object& a_holder) {
  // Ids of dead holders are dropped on each suspend and resume, so the list does not grow with
  // holders that never resumed.
  std::erase_if(s_saveSuspenders, [](engine::ObjectId a_id) { return !engine::IsAlive(a_id); });
  // A holder is listed once, so calls do not nest: suspending twice is undone by a single
  // ResumeSaving.
  if (std::find(s_saveSuspenders.begin(), s_saveSuspenders.end(), a_holder.Id()) == s_saveSuspenders.end()) {
    s_saveSuspenders.push_back(a_holder.Id());
  }
}

void MainGameMode::ResumeSaving(const engine::Object& a_holder) {
  // Only this holder's claim is lifted. If A and B both suspended saving, A's resume leaves it off
  // until B resumes or is destroyed. Resuming without having suspended does no harm.
  std::erase_if(s_saveSuspenders, [&a_holder](engine::ObjectId a_id) { return a_id == a_holder.Id() || !engine::IsAlive(a_id); });
}

void MainGameMode::Init() { engine::Runtime::Current().Scenes().e_onSceneUnloading.Add(this, &MainGameMode::OnSceneUnloading); }

// The event can concern a scene other than the mode's own, so the owner's scene is compared before
// play is ended.
void MainGameMode::OnSceneUnloading(engine::Scene& a_scene) {
  // Children end before their parent, so waiting for this object's own end would find the
  // controllers gone.
  if (Owner().GetScene() == &a_scene) EndPlay();
}

void MainGameMode::OnStart() { StartRoutine(StartingRoutine()); }

engine::Routine MainGameMode::StartingRoutine() {
  if (LocaleInitializer* initializer = m_localeInitializer.Get()) {
    // Run on the initializer, so that the wait ends with it if it goes first.
    const engine::RoutineHandle locale = initializer->StartRoutine(initializer->InitializeLocale());
    co_await locale;
  }
  // Both are awaited before begin play because it uses both: it subscribes to the hub's purchase
  // event, and a new game's stores are filled from the configured initial items.
  co_await GameWideEvents::Load(Constants::Path::GAME_WIDE_EVENTS_PREFAB);
  co_await Ferrule::Configs::Load(Constants::Path::CONFIGS_PREFAB);
  StartRoutine(BeginPlayRoutine());
}

engine::Routine MainGameMode::BeginPlayRoutine() {
  // The stores come first: the facade gives null or 0 until they are set, so a controller begun
  // earlier would see an empty economy.
  m_store = LoadItemStore();
  m_bigStore = LoadBigStore();
  // The reader is a callback, so the best stage is looked up whenever it is asked for instead of
  // being fixed at this moment. It captures nothing and goes through the facade, which gives 0
  // once the mode is gone.
  Config_Stages::SetBestStageReader([] { return GetItemAmount(Type::STAGE_MAX, Id::COMMON); });
  InitComponentsReferences();

  if (ICellsController* cells = CController()) cells->BeginPlay();
  if (IStageController* stages = SController()) {
    const engine::Task<> firstStage = stages->BeginPlay();
    try {
      // Nothing below runs until this wait is over, so the player and the later controllers begin
      // with the first stage set up, or after its failure has been logged.
      co_await firstStage;
    } catch (const std::exception& a_error) {
      // Play goes on without a first stage rather than never beginning.
      engine::Log::Error(std::string("The first stage could not be set up: ") + a_error.what(), this);
    }
  }
  if (IPlayerController* player = PController()) player->BeginPlay();
  if (IOrvaneMissionsController* missions = MController()) missions->BeginPlay();
  if (IBoostsController* boosts = BController()) boosts->BeginPlay();
  if (IIdleDropController* idleDrop = IdleDrop()) idleDrop->BeginPlay();
  if (IForgeController* forge = FController()) forge->BeginPlay();
  if (ILeaderboardController* leaderboard = LController()) leaderboard->BeginPlay();
  if (IPetController* pet = Pet()) pet->BeginPlay();
  // Purchase results reach this mode only from here on, with the stores loaded and the forge
  // already begun. EndPlay unsubscribes before it ends any controller.
  ToggleSubsToPurchases(true);
  if (IPartnersController* partners = PartnersController()) partners->ValidateInitialPartnersExistence();
  if (IMainUI* ui = m_ui.Get()) ui->BeginPlay();
  if (IDailyRewardController* daily = DailyReward()) daily->BeginPlay();
  if (IWeeklyRewardController* weekly = WeeklyReward()) weekly->BeginPlay();

  // The flag goes up before the event, because listeners may test Initialized() inside it and a
  // Save they make must include the forge.
  s_initialized = true;
  e_onBeginPlay.Raise();
  Ferrule::UILoaderBetween::Hide();
}

void MainGameMode::InitComponentsReferences() {
  const engine::SceneObject& self = Owner();
  m_stages = FindController(InterfaceRef<IStageController>::InChildren(self), "Unable to find CombatController", this);
  m_cells = FindController(InterfaceRef<ICellsController>::InChildren(self), "Unable to find InventoryController", this);
  m_units = FindController(InterfaceRef<IUnitsController>::InChildren(self), "Unable to find UnitsController", this);
  m_player = FindController(InterfaceRef<IPlayerController>::InChildren(self), "Unable to find PlayerController", this);
  // The daily and weekly reward controllers are looked up on the mode's own object, while the
  // others are searched for among its children.
  m_dailyReward = FindController(InterfaceRef<IDailyRewardController>::OnObject(self),
                                 "Unable to find DailyRewardController", this);
  m_weeklyReward = FindController(InterfaceRef<IWeeklyRewardController>::OnObject(self),
                                  "Unable to find WeeklyRewardController", this);
  m_missions = FindController(InterfaceRef<IOrvaneMissionsController>::InChildren(self),
                              "Unable to find OrvaneMissionsController", this);
  m_boosts = FindController(InterfaceRef<IBoostsController>::InChildren(self), "Unable to find BoostsController", this);
  m_idleDrop = FindController(InterfaceRef<IIdleDropController>::InChildren(self), "Unable to find IdleDropController", this);
  m_forge = FindController(InterfaceRef<IForgeController>::InChildren(self), "Unable to find ForgeController", this);
  m_partners = FindController(InterfaceRef<IPartnersController>::InChildren(self), "Unable to find PartnersController", this);
  m_auto = FindController(InterfaceRef<IAutoController>::InChildren(self), "Unable to find AutoController", this);
  m_leaderboard = FindController(InterfaceRef<ILeaderboardController>::InChildren(self),
                                 "Unable to find LeaderboardController", this);
  m_pet = FindController(InterfaceRef<IPetController>::InChildren(self), "Unable to find PetController", this);
}

void MainGameMode::OnDestroyRoutine() { EndPlay(); }

void MainGameMode::EndPlay() {
  // Unloading the scene and destroying the mode both lead here, so the second call must do
  // nothing. The flag is set before any work, so a nested call returns at once too.
  if (m_playEnded) return;
  m_playEnded = true;
  ToggleSubsToPurchases(false);
  // Raised while Initialized() is still true and no controller has ended, so listeners can still
  // use them. Once the flag falls, a Save made during a controller's EndPlay leaves the forge out.
  e_onEndPlay.Raise();
  s_initialized = false;
  // The controllers end in the reverse of the order they began in, except the leaderboard, which
  // goes last.
  if (IWeeklyRewardController* weekly = WeeklyReward()) weekly->EndPlay();
  if (IDailyRewardController* daily = DailyReward()) daily->EndPlay();
  if (IMainUI* ui = m_ui.Get()) ui->EndPlay();
  if (IPetController* pet = Pet()) pet->ToggleSubsToEvents(false);
  if (IForgeController* forge = FController()) forge->EndPlay();
  // Only the tick coroutine is stopped here, through the framework's ticking base.
  if (auto* ticking = m_idleDrop.As<Ferrule::WithTickingCoroutine>()) ticking->ToggleTickCoroutine(false);
  if (IBoostsController* boosts = BController()) boosts->EndPlay();
  if (Ferrule::MissionsController* missions = MissionsBase()) missions->EndPlay();
  if (IPlayerController* player = PController()) player->EndPlay();
  if (IStageController* stages = SController()) stages->EndPlay();
  if (ICellsController* cells = CController()) cells->EndPlay();
  if (ILeaderboardController* leaderboard = LController()) leaderboard->EndPlay();
}

// Closing the window or ending the program otherwise would lose everything since the last
// stage completion: the stores are saved here under the usual rules.
void MainGameMode::OnApplicationQuit() { Save(); }

void MainGameMode::ToggleSubsToPurchases(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onPurchaseResult.Add(this, &MainGameMode::OnPurchaseResultEvent);
  } else {
    GameWideEvents::e_onPurchaseResult.Remove(this, &MainGameMode::OnPurchaseResultEvent);
  }
}

std::unique_ptr<Ferrule::ItemStore> MainGameMode::LoadItemStore() {
  auto store = std::make_unique<Ferrule::ItemStore>();
  // Any result but Loaded leads to the new-game items below.
  if (Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::MAIN_ITEM_STORE, *store) == Ferrule::StoredRead::Loaded) {
    return store;
  }
  // A new game. The store is first written at the next save. Equipment goes to the board.
  const bool pastTutorial = NewGamesPastFirstTutorial();
  if (const OrvaneConfigs* configs = OrvaneConfigs::I()) {
    for (const Ferrule::Item& item : configs->general.initialItems) {
      // Big numbers are skipped because LoadBigStore takes them from the same configured list.
      if (item.type == Type::BIGNUM || item.type == Type::EQUIPMENT) continue;
      // The configured hint is left out because the line after the loop enters it with amount 0.
      // Adding both would keep the configured amount: 1 + 0 is still 1.
      if (pastTutorial && item.type == Type::HINT && item.id == kFirstTutorialHint) continue;
      store->Add(item, false);
    }
  }
  if (pastTutorial) store->Add(Ferrule::Item(Type::HINT, kFirstTutorialHint, 0), false);
  return store;
}

std::unique_ptr<Ferrule::BigNumStore> MainGameMode::LoadBigStore() {
  auto store = std::make_unique<Ferrule::BigNumStore>();
  if (Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::MAIN_BIGNUM_STORE, *store) == Ferrule::StoredRead::Loaded) {
    return store;
  }
  if (const OrvaneConfigs* configs = OrvaneConfigs::I()) {
    for (const Ferrule::Item& item : configs->general.initialItems) {
      // The counterpart of the filter in LoadItemStore: between them an initial item lands in one
      // store at most.
      if (item.type != Type::BIGNUM) continue;
      store->Add(Ferrule::BigNum(item.id, mpz_class(item.amount)));
    }
  }
  return store;
}

void MainGameMode::Save() {
  if (!SaveFlag()) return;
  // One transaction, so a crash never leaves the stores and the board from different moments.
  const Ferrule::Persistence::SaveBatch batch;
  SaveStores();
  // Save is static and may run with no mode, so the mode is looked up before its controllers are
  // asked.
  MainGameMode* mode = Live();
  if (!mode) return;
  // The board and the boosts write themselves once they are loaded, also from a save made
  // while play begins (the daily reward's): stores without their board are not a save.
  if (ICellsController* cells = mode->CController()) cells->Save();
  if (IBoostsController* boosts = mode->BController()) boosts->Save();
  // Until begin play has finished the forge may not have begun, so a save made earlier must not
  // write it.
  if (!Initialized()) return;
  if (IForgeController* forge = mode->FController()) forge->Save();
}

void MainGameMode::SaveStores() {
  MainGameMode* mode = Live();
  if (!mode) return;
  // The stores are tested one by one, since begin play sets the item store first and a save could
  // find only that one.
  if (mode->m_store) Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::MAIN_ITEM_STORE, *mode->m_store);
  if (mode->m_bigStore) Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::MAIN_BIGNUM_STORE, *mode->m_bigStore);
}

}  // namespace game
