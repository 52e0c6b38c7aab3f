/*
 * Most fakes are engine components that implement one game interface each, so code that looks a
 * controller up by its interface finds them, while the stage and the unit are plain objects that a
 * test makes itself. Simple calls are answered in place by a single Note, and the longer ones are
 * defined in the source file. Tests steer the fakes through public fields and read results from
 * those fields or from the journal. AddFakeControllers builds the set and returns handles to it.
 */
#pragma once
// Stand-ins of the controllers, screens and stages that later subsystems build, for the
// tests of the game core. Each records what it was asked into one shared journal, in the
// form "cells.begin", so that a test sees the order of calls across controllers, and
// raises its events when a test tells it to.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/missions/missions_controller.h"
#include "framework/ticking/with_ticking_coroutine.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/core/interfaces/main_ui_interface.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/routines/task.h"

namespace game::testing {

// The calls of every fake since the last Clear, in order.
std::vector<std::string>& Journal();
// Appends one entry to the journal; test code may call it too, to mark a moment between the fakes'
// own entries.
void Note(std::string a_entry);

// Sets just the id and the number; the rest of the data keeps its defaults. The pointer from
// Data() leads into the stage and is good only while the stage lives.
class FakeStage final : public IStage {
 public:
  explicit FakeStage(std::int32_t a_num, std::string a_generatorId = "COMMON") {
    m_data.id = std::move(a_generatorId);
    m_data.num = a_num;
  }
  const StageData* Data() const override { return &m_data; }

 private:
  StageData m_data;
};

// Has no attributes, so it suits code that asks for the team or the boss flag and can take a null
// attribute set. By default it is on team 0 and no boss.
class FakeUnit final : public IUnit {
 public:
  FakeUnit() = default;
  FakeUnit(std::int32_t a_teamId, bool a_boss) : m_teamId(a_teamId), m_boss(a_boss) {}
  Ferrule::AttributeSet* Attributes() const override { return nullptr; }
  std::int32_t TeamId() const override { return m_teamId; }
  bool IsBoss() const override { return m_boss; }

 private:
  std::int32_t m_teamId = 0;
  bool m_boss = false;
};

// Set m_completeAtOnce before play begins, because BeginPlay reads it once, when it is called.
class FakeStageController : public engine::Component, public IStageController {
 public:
  // When false, BeginPlay's task waits for CompleteFirstStage (or FailFirstStage).
  bool m_completeAtOnce = true;
  // Accepted calls only; a refused one shows up just in the journal.
  std::vector<std::int32_t> m_resets;  // stage numbers of the ResetStage calls
  bool m_acceptResets = true;          // false: refused, as while a restart is running

  engine::Task<> BeginPlay() override;
  bool ResetStage(const StageData& a_current) override;
  void EndPlay() override { Note("stage.end"); }
  // Writes no journal entry. Called before BeginPlay, it has the same effect as m_completeAtOnce.
  void CompleteFirstStage() { m_firstStage.TrySetResult(); }
  void FailFirstStage();

 private:
  // One source serves the fake for its whole life, so a second BeginPlay hands out a task with the
  // outcome already set.
  engine::TaskSource<> m_firstStage;
};

class FakeCellsController : public engine::Component, public ICellsController {
 public:
  // A test may fill this directly to start with equipment on, which leaves no "cells.set" entry.
  std::map<EquipmentData::EType, Ferrule::Item> m_equipped;  // EQUIP cell 0 of each kind

  void BeginPlay() override { Note("cells.begin"); }
  void EndPlay() override { Note("cells.end"); }
  // Journals the request and stores nothing.
  void Save() override { Note("cells.save"); }
  bool SetItemInSlot(ECellType a_cellType, const Ferrule::Item& a_item, std::int32_t a_index) override;
  const Ferrule::Item* GetEquippedItem(EquipmentData::EType a_type, std::int32_t a_index) const override;
};

// Empty, like the units fake below: both are there to be found by interface and write nothing to
// the journal.
class FakeAutoController : public engine::Component, public IAutoController {};
class FakeUnitsController : public engine::Component, public IUnitsController {};

class FakePlayerSquad : public engine::Component, public IPlayerSquad {
 public:
  void BeginPlay(const engine::Vec3& a_startPosition) override;
  void EndPlay() override { Note("squad.end"); }
};

class FakePlayerController : public engine::Component, public IPlayerController {
 public:
  // Squad() is null until this is set; AddFakeControllers links it to the squad it makes.
  engine::Ref<FakePlayerSquad> m_squad;

  void BeginPlay() override { Note("player.begin"); }
  void EndPlay() override { Note("player.end"); }
  IPlayerSquad* Squad() const override { return m_squad.Get(); }
};

// Built on the framework's own missions controller, so what that class offers stays usable in
// tests.
class FakeMissionsController : public Ferrule::MissionsController, public IOrvaneMissionsController {
 public:
  using Ferrule::MissionsController::BeginPlay;
  // Replaces the begin without arguments by a journal entry. The using line keeps the base's other
  // BeginPlay overloads callable, which this override would otherwise hide.
  void BeginPlay() override { Note("missions.begin"); }
};

class FakeBoostsController : public engine::Component, public IBoostsController {
 public:
  void BeginPlay() override { Note("boosts.begin"); }
  void EndPlay() override { Note("boosts.end"); }
  void Save() override { Note("boosts.save"); }
};

// Derives from the ticking base because its BeginPlay turns the tick coroutine on, so a test can
// check what depends on ticking.
class FakeIdleDropController : public Ferrule::WithTickingCoroutine, public IIdleDropController {
 public:
  void BeginPlay() override;
};

class FakeForgeController : public engine::Component, public IForgeController {
 public:
  // Set by the test: neither GenerateOffer nor GenerateNewOffer writes it. An empty optional means
  // no offer, which differs from an offer without items.
  std::optional<std::vector<Ferrule::Item>> m_currentOffer;

  void BeginPlay() override { Note("forge.begin"); }
  void EndPlay() override { Note("forge.end"); }
  std::vector<Ferrule::Item> GenerateOffer(std::int32_t a_amount, std::int32_t a_rarity) override;
  // Returns a copy, so changes to the result do not reach m_currentOffer.
  std::optional<std::vector<Ferrule::Item>> CurrentOffer() const override { return m_currentOffer; }
  bool GenerateNewOffer() override;
};

class FakeLeaderboardController : public engine::Component, public ILeaderboardController {
 public:
  void BeginPlay() override { Note("leaderboard.begin"); }
  void EndPlay() override { Note("leaderboard.end"); }
};

class FakePetController : public engine::Component, public IPetController {
 public:
  void BeginPlay() override { Note("pet.begin"); }
  // On and off get entries of their own, so a test can check that they pair up.
  void ToggleSubsToEvents(bool a_on) override { Note(a_on ? "pet.subs-on" : "pet.subs-off"); }
};

class FakePartnersController : public engine::Component, public IPartnersController {
 public:
  void ValidateInitialPartnersExistence() override { Note("partners.validate"); }
};

class FakeDailyRewardController : public engine::Component, public IDailyRewardController {
 public:
  void BeginPlay() override { Note("daily.begin"); }
  void EndPlay() override { Note("daily.end"); }
  // Writes the item id into the entry, so a test can tell which timer was asked for.
  void UpdateInAppTimer(std::string_view a_inAppItemId) override { Note("daily.timer " + std::string(a_inAppItemId)); }
};

class FakeWeeklyRewardController : public engine::Component, public IWeeklyRewardController {
 public:
  void BeginPlay() override { Note("weekly.begin"); }
  void EndPlay() override { Note("weekly.end"); }
};

// Has no behaviour; it serves as an entry for FakeMainUI's m_screens.
class FakeBoardScreen : public engine::Component, public IBoardScreen {};

// Not among the controllers that AddFakeControllers makes: a test that needs it creates it and
// fills m_screens itself.
class FakeMainUI : public engine::Component, public IMainUI {
 public:
  std::vector<engine::Ref<FakeBoardScreen>> m_screens;

  void BeginPlay() override { Note("ui.begin"); }
  void EndPlay() override { Note("ui.end"); }
  std::vector<InterfaceRef<IBoardScreen>> GetAllCells() const override;
  // Journals the text's key and the seconds; no toast is made.
  void ShowToast(std::string_view a_sid, float a_seconds) override;
};

// Every controller of the main game mode, on the objects where the mode looks for them.
struct FakeControllers {
  // The handles are empty until AddFakeControllers fills them, as after BuildMode(false).
  engine::Ref<FakeStageController> stages;
  engine::Ref<FakeCellsController> cells;
  engine::Ref<FakeAutoController> automatic;
  engine::Ref<FakeUnitsController> units;
  engine::Ref<FakePlayerController> player;
  // The same squad that player->m_squad refers to.
  engine::Ref<FakePlayerSquad> squad;
  engine::Ref<FakeMissionsController> missions;
  engine::Ref<FakeBoostsController> boosts;
  engine::Ref<FakeIdleDropController> idleDrop;
  engine::Ref<FakeForgeController> forge;
  engine::Ref<FakeLeaderboardController> leaderboard;
  engine::Ref<FakePetController> pet;
  engine::Ref<FakePartnersController> partners;
  engine::Ref<FakeDailyRewardController> daily;
  engine::Ref<FakeWeeklyRewardController> weekly;
};

// Adds them: the daily and weekly ones on a_mode's own object, the others on children.
FakeControllers AddFakeControllers(engine::SceneObject& a_mode);

}  // namespace game::testing
