/*
 * Checks that the hub's static events pass on what the game's controllers, board screen, offers
 * and ads raise. Handlers write a note to a shared journal for each hub event, and a helper raises
 * the sources by hand with a "source" note before each group, so one comparison shows which raise
 * led to which relay and in what order. Handlers meant to hear begin play are added before the
 * game is started; the journal is cleared after start-up, so that only the raises under test
 * remain in it.
 */
#include "game/core/hub/game_wide_events.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/core/testing/game_core_fixture.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/assets/templates.h"
#include "publisher/ads/ads_manager.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::Note;
using Ferrule::Item;
using Calls = std::vector<std::string>;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Owns the test's handlers on the hub's static events, so they go with the runtime.
class Listener : public engine::Component {};

// Test order matters: RaiseEverySource dereferences the fakes and the board screen, so
// StartWithBoardScreen has to run before it. The handlers may be added earlier, because the hub's
// events are static.
class GameWideEventsTest : public testing::GameCoreTest {
 protected:
  // The listener is made in the constructor, so a test can add handlers before the mode or the hub
  // is built.
  GameWideEventsTest() : m_listener(engine::SceneObject::Create("Listener")->AddComponent<Listener>()) {}

  // Notes "hub <name>" each time the hub raises the event.
  template <class E>
  void Hear(E& a_event, const std::string& a_name) {
    // The variadic lambda takes any argument list, so one helper serves events of every signature.
    // The name is captured by value, since a_name usually refers to a temporary that is gone when
    // Hear returns.
    a_event.Add(m_listener, m_nextTag++, [a_name](auto&&...) { Note("hub " + a_name); });
  }
  // Called once in a test: a second call would add a second set of handlers and double every note.
  // The 33 handlers take the tags 1 to 33 when nothing was heard before.
  void HearEverything() {
    Hear(GameWideEvents::e_onMainGameModeBeginPlay, "begin-play");
    Hear(GameWideEvents::e_onNewItemToCell, "new-item-to-cell");
    Hear(GameWideEvents::e_onRemoveItemFromCell, "remove-item-from-cell");
    Hear(GameWideEvents::e_onAddItemToCell, "add-item-to-cell");
    Hear(GameWideEvents::e_onCellItemUpdate, "cell-item-update");
    Hear(GameWideEvents::e_onNoFreeSlots, "no-free-slots");
    Hear(GameWideEvents::e_onCellEquipItem, "cell-equip-item");
    Hear(GameWideEvents::e_onAutoMerge, "auto-merge");
    Hear(GameWideEvents::e_onUIAddToCell, "ui-add-to-cell");
    Hear(GameWideEvents::e_onUIMergeCell, "ui-merge-cell");
    Hear(GameWideEvents::e_onUIRemoveFromCell, "ui-remove-from-cell");
    Hear(GameWideEvents::e_onStagePreBegin, "stage-pre-begin");
    Hear(GameWideEvents::e_onStageBegin, "stage-begin");
    Hear(GameWideEvents::e_onStageEndPlay, "stage-end-play");
    Hear(GameWideEvents::e_onStageUnitAttributeChange, "stage-unit-attribute-change");
    Hear(GameWideEvents::e_onUnitEndPlay, "unit-end-play");
    Hear(GameWideEvents::e_onStageComplete, "stage-complete");
    Hear(GameWideEvents::e_onStageProgress, "stage-progress");
    Hear(GameWideEvents::e_onSwitchBackground, "switch-background");
    Hear(GameWideEvents::e_onPlayerLevelUp, "player-level-up");
    Hear(GameWideEvents::e_onNewUnitInSquad, "new-unit-in-squad");
    Hear(GameWideEvents::e_onGunDamageUpdate, "gun-damage-update");
    Hear(GameWideEvents::e_onItemChange, "item-change");
    Hear(GameWideEvents::e_onBigNumChange, "big-num-change");
    Hear(GameWideEvents::e_onMissionUpdate, "mission-update");
    Hear(GameWideEvents::e_onNewMissions, "new-missions");
    Hear(GameWideEvents::e_onBoostUpdate, "boost-update");
    Hear(GameWideEvents::e_onPurchaseResult, "purchase-result");
    Hear(GameWideEvents::e_onAdDisplay, "ad-display");
    Hear(GameWideEvents::e_onIdleDrop, "idle-drop");
    Hear(GameWideEvents::e_onForgeItem, "forge-item");
    Hear(GameWideEvents::e_onSellForgeItem, "sell-forge-item");
    Hear(GameWideEvents::e_onForgeEquipItem, "forge-equip-item");
  }

  // The mode with its controllers, a main interface holding one board screen, and begin play.
  void StartWithBoardScreen() {
    BuildMode();
    // The interface and its screen are in place before any frame is run for begin play, so they
    // exist when the hub hears it.
    m_ui = engine::SceneObject::Create("UI")->AddComponent<testing::FakeMainUI>();
    m_screen = m_ui->Owner().AddComponent<testing::FakeBoardScreen>();
    m_ui->m_screens = {m_screen};
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(RunUntilPlaying());
  }

  // Raises every source of the hub once, each a note of its own first.
  void RaiseEverySource() {
    const Item gun(Type::EQUIPMENT, Id::MERGE_OBJECT, 3);
    // The stage and the unit are passed by reference, so they live on the stack for all the raises
    // below.
    testing::FakeStage stage(4);
    testing::FakeUnit unit;
    Note("source item");
    // Items and big numbers go through the mode's own Add, so here the change itself raises the
    // source event.
    MainGameMode::Add(Item(Type::STAGE, Id::COMMON, 1));
    Note("source big number");
    MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 1));
    Note("source cells");
    m_fakes.cells->e_onNewItemInCell.Raise(gun, ECellType::INVENTORY, 0);
    m_fakes.cells->e_onAddItemToCell.Raise(gun, ECellType::INVENTORY, 0);
    m_fakes.cells->e_onRemoveItemFromCell.Raise(gun, ECellType::INVENTORY, 0);
    m_fakes.cells->e_onItemUpdate.Raise(gun, ECellType::INVENTORY, 0);
    m_fakes.cells->e_onNoFreeSlots.Raise(EquipmentData::EType::MERGE_OBJECT);
    Note("source auto");
    m_fakes.automatic->e_onAutoMerge.Raise(gun, nullptr);
    Note("source board screen");
    // Null pointers will do for these raises, because the handlers added by Hear ignore their
    // arguments.
    m_screen->e_onAddToSlot.Raise(nullptr, nullptr);
    m_screen->e_onMerge.Raise(nullptr, nullptr);
    m_screen->e_onRemoveFromSlot.Raise(nullptr, nullptr);
    Note("source stages");
    m_fakes.stages->e_onStagePreBegin.Raise(stage);
    m_fakes.stages->e_onStageBegin.Raise(stage);
    m_fakes.stages->e_onStageEndPlay.Raise(stage);
    m_fakes.stages->e_onStageUnitAttributeChange.Raise(Ferrule::Attribute{}, Ferrule::AttributeModifier{});
    m_fakes.stages->e_onUnitEndPlay.Raise(unit);
    m_fakes.stages->e_onStageComplete.Raise(stage, 12.5);
    m_fakes.stages->e_onStageProgress.Raise(mpz_class(5), mpz_class(9));
    m_fakes.stages->e_onSwitchBackground.Raise("Beach");
    Note("source player");
    m_fakes.player->e_onLevelUp.Raise(2);
    m_fakes.squad->e_onNewUnitInSquad.Raise(nullptr, 1, "SKIN_02");
    m_fakes.squad->e_onGunDamageUpdate.Raise(nullptr, mpz_class(40));
    Note("source missions");
    m_fakes.missions->e_onMissionUpdate.Raise(Ferrule::MissionData());
    m_fakes.missions->e_onNewMissions.Raise(Ferrule::PlayerMissionsData());
    Note("source boosts");
    m_fakes.boosts->e_onBoostUpdate.Raise(nullptr);
    Note("source offer");
    // Completing with false still counts as an outcome: the tests expect one purchase-result note
    // from this call.
    OfferCompletion::Complete("no.such.product", false);
    Note("source ad");
    // This event is static and belongs to no controller of the mode, so it can be raised whether
    // or not a mode exists.
    publisher::AdsManager::e_onAdShown.Raise(publisher::AdInfo("r_boost", publisher::EAdType::REWARDED, true, "watched"));
    Note("source idle drop");
    m_fakes.idleDrop->e_onIdleDropCollect.Raise(60.0);
    Note("source forge");
    m_fakes.forge->e_onForgeItem.Raise(gun);
    m_fakes.forge->e_onForgeSellItem.Raise(Ferrule::BigNum(Id::SOFT, 3));
    m_fakes.forge->e_onForgeEquipItem.Raise(gun, nullptr);
  }

  Listener* m_listener;
  std::uintptr_t m_nextTag = 1;
  engine::Ref<testing::FakeMainUI> m_ui;
  // Empty until StartWithBoardScreen sets it; tests that use StartPlaying must not raise
  // board-screen events through it.
  engine::Ref<testing::FakeBoardScreen> m_screen;
};

// The whole journal is compared, so a missing, doubled, swapped or late relay fails. Of the 33
// handlers 31 are expected to note: begin-play was cleared away beforehand, and cell-equip-item
// stays silent because the cells are raised with INVENTORY.
TEST_F(GameWideEventsTest, EverySourceIsRelayedOnceByItsOwnEventOncePlayHasBegun) {
  HearEverything();
  StartWithBoardScreen();
  // Being the last note shows that start-up relayed nothing after begin play.
  EXPECT_EQ(Journal().back(), "hub begin-play");
  Journal().clear();
  RaiseEverySource();
  EXPECT_EQ(Journal(), (Calls{"source item", "hub item-change",
                              "source big number", "hub big-num-change",
                              "source cells", "hub new-item-to-cell", "hub add-item-to-cell", "hub remove-item-from-cell",
                              "hub cell-item-update", "hub no-free-slots",
                              "source auto", "hub auto-merge",
                              "source board screen", "hub ui-add-to-cell", "hub ui-merge-cell", "hub ui-remove-from-cell",
                              "source stages", "hub stage-pre-begin", "hub stage-begin", "hub stage-end-play",
                              "hub stage-unit-attribute-change", "hub unit-end-play", "hub stage-complete",
                              "hub stage-progress", "hub switch-background",
                              "source player", "hub player-level-up", "hub new-unit-in-squad", "hub gun-damage-update",
                              "source missions", "hub mission-update", "hub new-missions",
                              "source boosts", "hub boost-update",
                              "source offer", "hub purchase-result",
                              "source ad", "hub ad-display",
                              "source idle drop", "hub idle-drop",
                              "source forge", "hub forge-item", "hub sell-forge-item", "hub forge-equip-item"}));
}

TEST_F(GameWideEventsTest, RelaysPassTheirArgumentsOnUnchangedInsideTheSourcesRaise) {
  StartWithBoardScreen();
  std::vector<std::string> seen;
  GameWideEvents::e_onItemChange.Add(m_listener, 1, [&seen](Item& a_item, std::int32_t a_delta, bool a_new) {
    // The text is id pair, amount after the change, delta and a mark for a new entry: adding 2 to
    // nothing gives "KEY_GOLD 2 2 new".
    seen.push_back(a_item.TypeIDPair() + " " + std::to_string(a_item.amount) + " " + std::to_string(a_delta) + (a_new ? " new" : ""));
  });
  GameWideEvents::e_onStageComplete.Add(m_listener, 2, [&seen](IStage& a_stage, double a_seconds) {
    // The seconds are cut, not rounded: 42.25 prints as "42.250000" and its first four characters
    // are "42.2".
    seen.push_back("stage " + std::to_string(a_stage.Data()->num) + " in " + std::to_string(a_seconds).substr(0, 4));
  });
  GameWideEvents::e_onForgeEquipItem.Add(m_listener, 3, [&seen](const Item& a_item, const Item* a_previous) {
    seen.push_back("equip " + a_item.id + (a_previous ? " over " + a_previous->id : " over nothing"));
  });
  // Added to the store's event after the hub subscribed, so it runs after the relay. Its note
  // following each hub note proves that the hub relays inside the source's raise; a relay put off
  // to later would come after it.
  m_mode->Store()->e_onItemChange.Add(m_listener, 4, [&seen](Item&, std::int32_t, bool) { seen.push_back("store's next listener"); });

  // The amount goes 2, then 5, then 4, with deltas 2, 3 and -1; only the first change makes a new
  // entry.
  MainGameMode::Add(Item("KEY", "GOLD", 2));
  MainGameMode::Add(Item("KEY", "GOLD", 3));
  MainGameMode::Remove(Item("KEY", "GOLD", 1));
  testing::FakeStage stage(17);
  m_fakes.stages->e_onStageComplete.Raise(stage, 42.25);
  const Item previous(Type::EQUIPMENT, "FORGE_2", 1);
  // The new item is a temporary that lasts until the raise returns, which is enough because the
  // relay happens within it.
  m_fakes.forge->e_onForgeEquipItem.Raise(Item(Type::EQUIPMENT, "FORGE_2", 5), &previous);
  EXPECT_EQ(seen, (std::vector<std::string>{"KEY_GOLD 2 2 new", "store's next listener", "KEY_GOLD 5 3", "store's next listener",
                                            "KEY_GOLD 4 -1", "store's next listener", "stage 17 in 42.2",
                                            "equip FORGE_2 over FORGE_2"}));
}

// One row of the cell test; equipFirst says whether a cell-equip-item note is expected ahead of
// the ordinary relay.
struct CellCase {
  const char* name;
  ECellType cellType;
  bool equipFirst;
};

TEST_F(GameWideEventsTest, ACellEventAboutAnEquipCellIsFirstRaisedAsTheEquipCellEvent) {
  HearEverything();
  StartWithBoardScreen();
  const CellCase cases[] = {{"EQUIP", ECellType::EQUIP, true}, {"INVENTORY", ECellType::INVENTORY, false}, {"NONE", ECellType::NONE, false}};
  ICellsController& cells = *m_fakes.cells.Get();
  // The four cell events share one signature, so pointers to them fit one table, and three cell
  // types by four events give twelve raises.
  const std::pair<engine::Event<const Item&, ECellType, std::int32_t>*, const char*> sources[] = {
      {&cells.e_onNewItemInCell, "hub new-item-to-cell"},
      {&cells.e_onAddItemToCell, "hub add-item-to-cell"},
      {&cells.e_onRemoveItemFromCell, "hub remove-item-from-cell"},
      {&cells.e_onItemUpdate, "hub cell-item-update"}};
  for (const CellCase& c : cases) {
    for (const auto& [source, relayed] : sources) {
      SCOPED_TRACE(std::string(c.name) + " " + relayed);
      Journal().clear();
      source->Raise(Item(Type::EQUIPMENT, "FORGE_1", 2), c.cellType, 0);
      // An EQUIP cell gives two notes for one raise, even for a removal: "hub cell-equip-item",
      // then "hub remove-item-from-cell". The other cell types give just the second.
      EXPECT_EQ(Journal(), (c.equipFirst ? Calls{"hub cell-equip-item", relayed} : Calls{relayed}));
    }
  }
}

TEST_F(GameWideEventsTest, AMergeOnTheBoardScreenPlaysTheDefaultHapticFirstEvenWithNoListener) {
  StartWithBoardScreen();
  services::Haptics& haptics = m_haptics.Service();
  // Nothing listens to e_onUIMergeCell yet, so this count shows that the haptic does not depend on
  // a listener.
  m_screen->e_onMerge.Raise(nullptr, nullptr);
  EXPECT_EQ(haptics.PlayCount(), 1u);
  EXPECT_EQ(haptics.LastPlayed(), services::HapticPreset::LightImpact);

  std::size_t playedWhenRelayed = 0;
  // Stores the play count as it stands at the moment of the relay. The second merge must leave 2
  // here; 1 would mean the relay ran before the haptic.
  GameWideEvents::e_onUIMergeCell.Add(m_listener, 1, [&](UIDropTarget*, UICellItem*) { playedWhenRelayed = haptics.PlayCount(); });
  m_screen->e_onMerge.Raise(nullptr, nullptr);
  EXPECT_EQ(playedWhenRelayed, 2u);

  // Switched on again before the checks, so a failing one cannot leave the setting off.
  GameInstance::SetHapticEnabled(false);
  m_screen->e_onMerge.Raise(nullptr, nullptr);
  GameInstance::SetHapticEnabled(true);
  EXPECT_EQ(haptics.PlayCount(), 2u) << "haptics switched off";
  EXPECT_EQ(playedWhenRelayed, 2u) << "relayed all the same";
}

TEST_F(GameWideEventsTest, AChangeMadeWhileBeginPlayIsRaisedReachesNobodyButTheNextOneDoes) {
  HearEverything();
  // Tag 100 keeps clear of the tags 1 to 33 that HearEverything has used. The changes are made
  // from inside the begin-play raise, before the hub relays item and big-number changes.
  GameWideEvents::e_onMainGameModeBeginPlay.Add(m_listener, 100, [] {
    MainGameMode::Add(Item(Type::PLAYER, Id::XP, 5));
    MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 5));
  });
  StartPlaying();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PLAYER, Id::XP), 5) << "the change itself was made";
  // Looks for absence instead of comparing the whole journal, because start-up has left other
  // notes there, begin-play among them.
  EXPECT_THAT(Journal(), ::testing::Not(::testing::Contains("hub item-change")));
  EXPECT_THAT(Journal(), ::testing::Not(::testing::Contains("hub big-num-change")));
  Journal().clear();
  MainGameMode::Add(Item(Type::PLAYER, Id::XP, 1));
  EXPECT_EQ(Journal(), (Calls{"hub item-change"}));
}

// The hub must be listening before begin play can be raised, however the scene is put
// together: placed in the scene before or after the mode, or loaded by the mode, slowly or
// at once; and with no first stage to wait for, begin play completes in the mode's first
// frame.
TEST_F(GameWideEventsTest, TheHubListensBeforePlayCanBeginWhateverTheOrderItCameInto) {
  enum class Arrival { PlacedBeforeTheMode, PlacedAfterTheMode, LoadedByTheMode, LoadedAtOnceByTheMode };
  // Added once, outside the loop: the static event keeps its handlers when a hub is destroyed, so
  // adding one in each pass would note a change twice in the second.
  Hear(GameWideEvents::e_onItemChange, "item-change");
  for (const Arrival arrival : {Arrival::PlacedBeforeTheMode, Arrival::PlacedAfterTheMode, Arrival::LoadedByTheMode,
                                Arrival::LoadedAtOnceByTheMode}) {
    SCOPED_TRACE(static_cast<int>(arrival));
    if (arrival == Arrival::PlacedBeforeTheMode) engine::SceneObject::Create("Hub")->AddComponent<GameWideEvents>();
    // The optional holds the object until the end of the pass, so it is in force for the last
    // arrival only.
    const std::optional<engine::AsyncLoadsAtOnce> atOnce =
        arrival == Arrival::LoadedAtOnceByTheMode ? std::make_optional<engine::AsyncLoadsAtOnce>() : std::nullopt;
    MainGameMode* mode = BuildMode(false);
    // After the mode is built but before any frame is run, so the hub is still in time for begin
    // play.
    if (arrival == Arrival::PlacedAfterTheMode) engine::SceneObject::Create("Hub")->AddComponent<GameWideEvents>();
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(engine::FindObjectsOfType<GameWideEvents>().size(), 1u) << "a hub in the scene is not loaded again";

    Journal().clear();
    MainGameMode::Add(Item(Type::PLAYER, Id::XP, 1));
    EXPECT_EQ(Journal(), (Calls{"hub item-change"}));

    // Mode and hub both go, and a frame is run, so the next pass starts without them and its count
    // of one hub holds.
    engine::Destroy(&mode->Owner());
    GameWideEvents::DestroyInstance();
    Frame();
  }
  // Checked after the loop, so it covers all four arrivals.
  EXPECT_FALSE(m_log.Contains("Two singletons at a time!"));
}

// Begin play is raised once and is not repeated for a latecomer, so the relays that wait for it
// stay silent. Seven hub notes remain: five for the cells, one for the offer and one for the ad.
TEST_F(GameWideEventsTest, AHubThatArrivesOncePlayHasBegunRelaysTheBoardAdsAndOffersOnly) {
  StartWithBoardScreen();
  GameWideEvents::DestroyInstance(true);
  engine::Templates::Instantiate(Constants::Path::GAME_WIDE_EVENTS_PREFAB);
  ASSERT_TRUE(GameWideEvents::Exist());
  HearEverything();
  Journal().clear();
  RaiseEverySource();
  EXPECT_EQ(Journal(), (Calls{"source item", "source big number", "source cells", "hub new-item-to-cell",
                              "hub add-item-to-cell", "hub remove-item-from-cell", "hub cell-item-update", "hub no-free-slots",
                              "source auto", "source board screen", "source stages", "source player", "source missions",
                              "source boosts", "source offer", "hub purchase-result", "source ad", "hub ad-display",
                              "source idle drop", "source forge"}));
}

// The handlers stay on the static events after the hub is destroyed; what has to be gone is the
// hub's own subscription to each source.
TEST_F(GameWideEventsTest, AfterTheHubIsGoneNoSourceReachesItsListeners) {
  StartWithBoardScreen();
  HearEverything();
  GameWideEvents::DestroyInstance(true);
  Journal().clear();
  RaiseEverySource();
  // rfind from position 0 can match only at the start, so this tests for the prefix "hub " and
  // lets the "source" notes pass.
  for (const std::string& entry : Journal()) EXPECT_EQ(entry.rfind("hub ", 0), std::string::npos) << entry;
}

TEST_F(GameWideEventsTest, AListenerThatRemovesTheEntryLeavesLaterListenersAnItemTheyCanRead) {
  StartPlaying();
  MainGameMode::Add(Item("KEY", "GOLD", 2));
  std::string readByTheSecond;
  GameWideEvents::e_onItemChange.Add(m_listener, 1, [](Item& a_item, std::int32_t, bool) {
    // Acts only at amount 1. The nested raise comes back here with amount 0, so the recursion ends
    // after one step.
    if (a_item.amount == 1) MainGameMode::Remove(Item(a_item.type, a_item.id, 1), true);
  });
  GameWideEvents::e_onItemChange.Add(m_listener, 2, [&readByTheSecond](Item& a_item, std::int32_t a_delta, bool) {
    readByTheSecond += a_item.TypeIDPair() + " " + std::to_string(a_item.amount) + " " + std::to_string(a_delta) + "; ";
  });
  // Leaves 1 of 2, so the first listener removes the last one while this raise is still running.
  MainGameMode::Remove(Item("KEY", "GOLD", 1));
  // The inner removal's listeners ran first; then the outer raise's second listener reads
  // the entry the first one removed.
  EXPECT_EQ(readByTheSecond, "KEY_GOLD 0 -1; KEY_GOLD 0 -1; ");
  EXPECT_EQ(MainGameMode::Get("KEY", "GOLD"), nullptr);
}

}  // namespace
}  // namespace game
