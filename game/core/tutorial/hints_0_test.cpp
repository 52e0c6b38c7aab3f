/*
 * Plays the tutorial without a player: each test raises the events that purchases, merges, deaths
 * and screens would cause and reads which step is under way. StartHint adds the hint's item and
 * runs frames until the hint exists, so a test with its own step list registers the template
 * first. One test walks the shipped list to its stored end, while those that register Hints_9 use
 * short lists to bring a single step up quickly. Table tests share one scene, so every case clears
 * its hint before the next.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/items/item_json.h"
#include "framework/items/item_store.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/core/tutorial/hints_0.h"
#include "game/core/tutorial/hints_spawner.h"
#include "game/core/tutorial/hints_templates.h"
#include "game/core/tutorial/ui_hint_pointer.h"
#include "game/core/tutorial/ui_hints_base.h"
#include "game/core/ui/menu/ui_menu.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"

namespace game {
namespace {

using Ferrule::Item;
using Step = Hints_0::Step;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t kEnemy = static_cast<std::int32_t>(Constants::Unit::ETeam::ENEMY);
constexpr std::int32_t kPlayer = static_cast<std::int32_t>(Constants::Unit::ETeam::PLAYER);

// The cell popup as the tutorial sees it: an item popup that raises its toggle event.
class FakeCellPopup : public engine::Component, public IItemPopup {
 public:
  engine::Event<bool> e_onToggle;
  void Toggle(bool a_on, const Item* /*a_item*/) override { e_onToggle.Raise(a_on); }
  engine::Event<bool>* ToggleEvent() override { return &e_onToggle; }
};

// The skins panel: it records what the tutorial asks and offers one entry button, or none.
class FakeSkinsPanel : public engine::Component, public IUnitsScreen {
 public:
  engine::Event<bool> e_onToggle;
  EntryClickCallback m_callback;
  // Empty means that no skin is free to set.
  engine::Ref<engine::SceneObject> m_freeEntryButton;
  std::vector<std::string> m_calls;

  void Toggle(bool a_on, EntryClickCallback a_callback) override {
    // The callback is stored before the event is raised, because the tutorial answers an opening
    // by setting its own callback from inside the raise; the other order would overwrite that with
    // the caller's null.
    m_callback = std::move(a_callback);
    m_calls.push_back(std::string(a_on ? "show" : "hide") + (m_callback ? " with callback" : ""));
    e_onToggle.Raise(a_on);
  }
  engine::Event<bool>* ToggleEvent() override { return &e_onToggle; }
  void SetEntryClickCallback(EntryClickCallback a_callback) override { m_callback = std::move(a_callback); }
  engine::Ref<engine::SceneObject> GetAvailableUnitForSquadButton() const override { return m_freeEntryButton; }
  // std::to_string writes six decimals, so a scroll to 1 reads "scroll 1.000000" in the list of
  // calls.
  void SetScrollNormPos(float a_pos) override { m_calls.push_back("scroll " + std::to_string(a_pos)); }
  void OnUnitSkinEntryClick(EUnitsEntryAction a_type, const Item& a_item) override {
    m_calls.push_back("unit info " + std::to_string(static_cast<int>(a_type)) + " " + a_item.id);
  }
  void Click(EUnitsEntryAction a_type, const std::string& a_skin) {
    if (m_callback) m_callback(a_type, Item(Type::UNIT, a_skin, 1));
  }
};

class FakeEquipCellButton : public engine::Component, public IEquipCellButton {
 public:
  // Starts enabled, so a false seen later can only come from the tutorial.
  bool m_enabled = true;
  void SetButtonEnabled(bool a_on) override { m_enabled = a_on; }
};

// A main scene in play with the fake controllers, an interface root with the cell popup,
// the skins panel (with one free skin entry), the menu and two squad-cell buttons (one of
// them inactive), and the hint spawner with the shipped tutorial templates. Hints_9 is the
// first tutorial's class with a shorter list, for the steps that are tested on their own.
class FirstTutorialTest : public testing::MainUiTest {
 protected:
  // The hint templates are registered and the screens set on the root before the spawner exists,
  // so a hint finds all of them at its first step. The item of hint 0 is taken away before the
  // spawner comes, which keeps the tutorial from starting by itself.
  FirstTutorialTest() {
    RegisterHintTemplates();
    StartPlaying();
    UIMain* ui = BuildMainUI();
    ui->m_safeArea = engine::SceneObject::Create("SafeArea", &ui->Owner());
    m_cellPopup = engine::SceneObject::Create("CellPopup", &ui->Owner())->AddComponent<FakeCellPopup>();
    ui->m_unitCellInfo = InterfaceRef<IItemPopup>(m_cellPopup.Get());
    m_skins = engine::SceneObject::Create("Skins", &ui->Owner())->AddComponent<FakeSkinsPanel>();
    m_skins->m_freeEntryButton = engine::SceneObject::Create("SetButton", &m_skins->Owner());
    m_skins->m_freeEntryButton->GetTransform().SetPosition({320.0f, 640.0f, 0.0f});
    ui->mUnits = InterfaceRef<IUnitsScreen>(m_skins.Get());
    m_menu = engine::SceneObject::Create("Menu", &ui->Owner())->AddComponent<UIMenu>();
    ui->m_menu = m_menu;
    for (bool active : {true, false}) {
      engine::SceneObject* cell = engine::SceneObject::Create("EquipCell", &ui->Owner());
      m_cellButtons.emplace_back(cell->AddComponent<FakeEquipCellButton>());
      cell->SetActive(active);
    }
    // A new game holds the first tutorial's item; each test starts the hint it needs.
    MainGameMode::Remove(Item(Type::HINT, "0", MainGameMode::GetItemAmount(Type::HINT, "0")));
    engine::SceneObject::Create("HintsSpawner")->AddComponent<HintsSpawner>();
    Frame();
  }

  // Three frames give the spawner time to create the hint and its first step to begin. The
  // assertion leaves only this helper, so after a failure the calling test goes on.
  void StartHint(const std::string& a_id = "0") {
    MainGameMode::Add(Item(Type::HINT, a_id, 1));
    Frames(3);
    ASSERT_NE(Hint(), nullptr);
  }
  // The name ends in the hint's id, so adding the item "HINT"/"9" brings up the template Hints_9.
  // The steps are captured by value because the template is built after this call has returned.
  static void RegisterShortHint(const std::string& a_id, std::vector<std::string> a_steps) {
    engine::Templates::Register(std::string(Constants::Path::HINTS_FOLDER) + "Hints_" + a_id,
                                [a_steps](engine::SceneObject& a_root) {
                                  Hints_0* hint = a_root.AddComponent<Hints_0>();
                                  hint->m_steps = a_steps;
                                  hint->m_uiPrefab = kFirstHintOverlayAddress;
                                });
  }
  static Hints_0* Hint() {
    std::vector<Hints_0*> hints = engine::FindObjectsOfType<Hints_0>(true);
    return hints.empty() ? nullptr : hints.front();
  }
  // Text in place of a null makes a comparison fail with a readable message when no hint is there.
  static std::string Current() { return Hint() ? Hint()->CurrentStep() : "(no hint)"; }
  std::vector<bool> CellButtonsEnabled() const {
    std::vector<bool> on;
    for (const auto& button : m_cellButtons) on.push_back(button->m_enabled);
    return on;
  }
  void KillUnit(std::int32_t a_team) {
    testing::FakeUnit unit(a_team, false);
    m_fakes.stages->e_onUnitEndPlay.Raise(unit);
  }
  // Exactly the next gun's price in soft coins, or one coin less.
  void HoldSoft(bool a_enough) {
    // The price follows from the number of guns bought, so a test changes that counter before
    // calling this.
    const std::int32_t bought = MainGameMode::GetItemAmount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT);
    const Ferrule::BigNum cost = Configs().equipment.GetEquipmentCellItemCost(EquipmentData::EType::MERGE_OBJECT, bought);
    // The old coins go first, so what is added is the exact amount held. A price of 10 would give
    // 10 or 9.
    MainGameMode::Remove(MainGameMode::Get(Id::SOFT));
    Ferrule::BigNum held = cost;
    held.amount = a_enough ? cost.amount : cost.amount - 1;
    MainGameMode::Add(held, true);
  }
  // Needs a running hint whose overlay has been created; neither is tested here.
  static UIHintsBase& Overlay() { return *Hint()->m_ui.Get(); }

  engine::Ref<FakeCellPopup> m_cellPopup;
  engine::Ref<FakeSkinsPanel> m_skins;
  engine::Ref<UIMenu> m_menu;
  std::vector<engine::Ref<FakeEquipCellButton>> m_cellButtons;
};

TEST_F(FirstTutorialTest, WalksFromTheFirstPurchaseToTheFirstEquipWithSavingOffUntilTheEnd) {
  StartHint();
  EXPECT_TRUE(Hints_0::InProgress());
  EXPECT_EQ(Current(), Step::BUY_1);
  EXPECT_FALSE(MainGameMode::SaveFlag());
  EXPECT_THAT(CellButtonsEnabled(), ElementsAre(false, false)) << "also the inactive cell's button";
  ASSERT_TRUE(Hint()->m_ui) << "the overlay came under the safe area";
  EXPECT_EQ(Hint()->m_ui->Owner().Parent(), UIMain::I()->SafeArea());

  MainGameMode::Save();
  EXPECT_EQ(StoredRecord(Constants::SaveKey::MAIN_ITEM_STORE), "") << "nothing is saved during the tutorial";

  // One purchase passes both buy steps; with no gun views to point at, MERGE passes at once.
  MainGameMode::Add(Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1));
  EXPECT_EQ(Current(), Step::MERGE_2);
  m_fakes.cells->e_onItemUpdate.Raise(Item(Type::EQUIPMENT, Id::MERGE_OBJECT, 2), ECellType::EQUIP, 0);
  EXPECT_EQ(Current(), Step::WAIT);

  // The coins are set after the purchase, because the price depends on the guns bought so far.
  HoldSoft(true);
  KillUnit(kEnemy);
  KillUnit(kEnemy);
  EXPECT_EQ(Current(), Step::EQUIP_CELL_CLICK);
  EXPECT_THAT(CellButtonsEnabled(), ElementsAre(true, true));

  // Opening the popup ends EQUIP_CELL_CLICK and leaves the popup followed, which the closing
  // further down relies on.
  m_cellPopup->Toggle(true, nullptr);
  EXPECT_EQ(Current(), Step::SKINS_CLICK);
  m_skins->Toggle(true, nullptr);
  EXPECT_EQ(Current(), Step::SET_SKIN);
  UIHintPointer* click = Overlay().m_clickPointer.Get();
  ASSERT_NE(click, nullptr);
  EXPECT_TRUE(click->Owner().ActiveSelf());
  EXPECT_EQ(click->CurrentAim(), m_skins->m_freeEntryButton);

  // Buying skins is refused while the tutorial holds the panel's clicks; setting one passes.
  m_skins->m_calls.clear();
  // BUY and AD_WATCH each scroll the list and show the message, which makes two scrolls and two
  // toasts; SET alone reaches the unit info, where 0 is the action's number.
  m_skins->Click(EUnitsEntryAction::BUY, "SKIN_09");
  m_skins->Click(EUnitsEntryAction::AD_WATCH, "SKIN_10");
  m_skins->Click(EUnitsEntryAction::SET, "SKIN_02");
  Frames(2);
  EXPECT_THAT(ToastTexts(), ElementsAre(Constants::SID::COMPLETE_TUTORIAL_FIRST, Constants::SID::COMPLETE_TUTORIAL_FIRST));
  EXPECT_THAT(m_skins->m_calls, ElementsAre("scroll 1.000000", "scroll 1.000000", "unit info 0 SKIN_02"));
  EXPECT_EQ(Current(), Step::SET_SKIN) << "only the squad's event completes the step";

  m_skins->m_calls.clear();
  // The fake panel only writes the click down, so the squad's report of the new unit has to be
  // raised by hand.
  m_fakes.squad->e_onNewUnitInSquad.Raise(nullptr, 0, "SKIN_02");
  EXPECT_EQ(Current(), Step::CLOSE_CELL_UNIT_INFO);
  EXPECT_THAT(m_skins->m_calls, ElementsAre("hide")) << "the panel closed and dropped the tutorial's callback";
  EXPECT_FALSE(click->Owner().ActiveSelf());

  m_cellPopup->Toggle(false, nullptr);
  EXPECT_EQ(Current(), Step::FORGE_CLICK);
  m_fakes.forge->e_onForgeEquipItem.Raise(Item(Type::EQUIPMENT, "FORGE_1", 3), nullptr);  // too early: nobody listens
  m_menu->e_onPanelShowFinish.Raise(EMenuPanelTypes::PET);
  EXPECT_EQ(Current(), Step::FORGE_CLICK);
  m_menu->e_onPanelShowFinish.Raise(EMenuPanelTypes::EQUIPMENT);
  EXPECT_EQ(Current(), Step::FORGE_1);
  // Forging puts the equip listener on; the equip raised earlier was lost, and the step needs a
  // new one.
  m_fakes.forge->e_onForgeItem.Raise(Item(Type::EQUIPMENT, "FORGE_1", 3));
  EXPECT_EQ(Current(), Step::EQUIP_1);
  EXPECT_FALSE(MainGameMode::SaveFlag());

  m_fakes.forge->e_onForgeEquipItem.Raise(Item(Type::EQUIPMENT, "FORGE_1", 3), nullptr);
  const Item* hint = MainGameMode::Get(Type::HINT, "0");
  ASSERT_NE(hint, nullptr) << "the entry stays";
  EXPECT_EQ(hint->amount, 0);
  EXPECT_FALSE(Hints_0::InProgress());
  EXPECT_TRUE(MainGameMode::SaveFlag());
  Ferrule::ItemStore stored;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::MAIN_ITEM_STORE, stored), Ferrule::StoredRead::Loaded);
  ASSERT_TRUE(stored.Has(Item(Type::HINT, "0", 0)));
  EXPECT_EQ(stored.Get(Type::HINT, "0")->amount, 0) << "the end was saved";

  Frames(3);
  EXPECT_EQ(Hint(), nullptr) << "the hint went, and a hint item at 0 spawns none";
  EXPECT_THAT(UIMain::I()->SafeArea()->Children(), IsEmpty()) << "its overlay went with it";
}

// One run of WAIT as a list of happenings. deathsToComplete is the place in that list, counted
// from 1, and "rich" and "squad" entries count as well: in {"rich", "enemy", "enemy", "enemy"} the
// second enemy is entry 3.
struct WaitCase {
  const char* name;
  std::vector<std::string> deaths;  // "enemy", "squad", "rich" (enough coins from now on)
  int deathsToComplete;             // -1: still waiting after all of them
};

TEST_F(FirstTutorialTest, WaitEndsAtAnEnemyDeathFromTheSecondOnOnceTheNextGunIsAffordable) {
  RegisterShortHint("9", {Step::WAIT, Step::EQUIP_1});
  MainGameMode::Add(Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 3));  // the next gun has a price
  // In the second case the first three deaths raise the count to 3 without enough coins, and entry
  // 5 is the first death with both conditions met. In the third only entries 3 and 5 are enemies,
  // so the count reaches 2 at entry 5.
  const std::vector<WaitCase> cases = {
      {"rich from the start: the second enemy, not the first", {"rich", "enemy", "enemy", "enemy"}, 3},
      {"coins come late: the first enemy after them", {"enemy", "enemy", "enemy", "rich", "enemy"}, 5},
      {"squad units do not count", {"rich", "squad", "enemy", "squad", "enemy"}, 5},
      {"never affordable", {"enemy", "enemy", "enemy"}, -1},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    HoldSoft(false);
    StartHint("9");
    ASSERT_EQ(Current(), Step::WAIT);
    int completedAt = -1;
    for (std::size_t i = 0; i < c.deaths.size(); ++i) {
      const std::string& death = c.deaths[i];
      if (death == "rich") HoldSoft(true);
      if (death == "enemy") KillUnit(kEnemy);
      if (death == "squad") KillUnit(kPlayer);
      if (completedAt < 0 && Current() != Step::WAIT) completedAt = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(completedAt, c.deathsToComplete);
    // The hint is destroyed whatever step it reached, and its item goes back to 0, so that the
    // next StartHint raises it from 0 to 1 again. The frames let the old hint go before the next
    // is looked up.
    engine::Destroy(&Hint()->Owner());
    MainGameMode::Remove(Item(Type::HINT, "9", 1));
    Frames(2);
  }
}

// A skins panel that offers nothing beyond showing and hiding.
class BareSkinsPanel : public engine::Component, public IUnitsScreen {
 public:
  // Only Toggle is given, so the interface's defaults answer the rest: no toggle event for
  // SKINS_CLICK to follow and no free entry for SET_SKIN.
  void Toggle(bool /*a_on*/, EntryClickCallback /*a_callback*/) override {}
};

// freeEntry matters only for the full panel, the one that has an entry button to take away.
struct SkinsFallbackCase {
  const char* name;
  const char* panel;  // "full", "bare" or "none"
  bool freeEntry;
  std::string expected;  // the step under way once the panel opened (or SKINS_CLICK began)
};

TEST_F(FirstTutorialTest, SkinStepsPassAtOnceWithoutAPanelOrAFreeSkin) {
  RegisterShortHint("9", {Step::SKINS_CLICK, Step::SET_SKIN, Step::CLOSE_CELL_UNIT_INFO, Step::FORGE_CLICK});
  auto* bare = engine::SceneObject::Create("BareSkins")->AddComponent<BareSkinsPanel>();
  const std::vector<SkinsFallbackCase> cases = {
      {"panel with a free skin: the player sets one", "full", true, Step::SET_SKIN},
      {"no free skin: set and close pass once the panel opens", "full", false, Step::FORGE_CLICK},
      {"a panel that tells neither its showing nor its skins", "bare", false, Step::FORGE_CLICK},
      {"no panel at all", "none", false, Step::FORGE_CLICK},
  };
  for (const SkinsFallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string panel = c.panel;
    // The panel is set before StartHint, because SKINS_CLICK looks it up as soon as it begins.
    UIMain::I()->mUnits = panel == "full"   ? InterfaceRef<IUnitsScreen>(m_skins.Get())
                          : panel == "bare" ? InterfaceRef<IUnitsScreen>(bare)
                                            : InterfaceRef<IUnitsScreen>();
    const engine::Ref<engine::SceneObject> button = m_skins->m_freeEntryButton;
    if (!c.freeEntry) m_skins->m_freeEntryButton.Reset();
    StartHint("9");
    // The full panel reports its opening, so the step waits for it; in the other cases both skin
    // steps passed inside StartHint.
    if (panel == "full") m_skins->Toggle(true, nullptr);
    EXPECT_EQ(Current(), c.expected);
    // The fixture's panel serves every case, so its button is put back.
    m_skins->m_freeEntryButton = button;
    engine::Destroy(&Hint()->Owner());
    MainGameMode::Remove(Item(Type::HINT, "9", 1));
    Frames(2);
  }
}

// The list has no SET_SKIN, so opening the skins panel leads straight to CLOSE_CELL_UNIT_INFO
// without the fallback that would complete it.
TEST_F(FirstTutorialTest, ClosingTheCellPopupBeforeItsStepEndsTheSubscriptionAndCompletesNothing) {
  RegisterShortHint("9", {Step::EQUIP_CELL_CLICK, Step::SKINS_CLICK, Step::CLOSE_CELL_UNIT_INFO, Step::EQUIP_1});
  StartHint("9");
  m_cellPopup->Toggle(true, nullptr);
  ASSERT_EQ(Current(), Step::SKINS_CLICK);
  // The popup is still followed here, and this closing both ends that and names a step that has
  // not begun, so SKINS_CLICK stays.
  m_cellPopup->Toggle(false, nullptr);
  EXPECT_EQ(Current(), Step::SKINS_CLICK);
  m_skins->Toggle(true, nullptr);
  ASSERT_EQ(Current(), Step::CLOSE_CELL_UNIT_INFO);
  m_cellPopup->Toggle(true, nullptr);
  m_cellPopup->Toggle(false, nullptr);
  EXPECT_EQ(Current(), Step::CLOSE_CELL_UNIT_INFO) << "the popup is no longer followed";
}

TEST_F(FirstTutorialTest, MergeStepsPassOnOneLevelRiseAndLaterReportsCountForNothing) {
  // BUY_2 is left out of this list, so the purchase's second report names a step that is not there
  // and has no effect.
  RegisterShortHint("9", {Step::BUY_1, Step::MERGE, Step::MERGE_2, Step::WAIT});
  StartHint("9");
  // No listener for cell updates exists yet, as MERGE adds it.
  m_fakes.cells->e_onItemUpdate.Raise(Item(Type::EQUIPMENT, Id::MERGE_OBJECT, 2), ECellType::INVENTORY, 3);
  EXPECT_EQ(Current(), Step::BUY_1) << "a merge before its step is ignored";
  MainGameMode::Add(Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1));
  EXPECT_EQ(Current(), Step::MERGE_2) << "no gun views: MERGE passed at once";
  m_fakes.cells->e_onAddItemToCell.Raise(Item(Type::EQUIPMENT, Id::MERGE_OBJECT, 1), ECellType::INVENTORY, 1);
  EXPECT_EQ(Current(), Step::MERGE_2) << "an item placed refreshes only while MERGE is current";
  m_fakes.cells->e_onItemUpdate.Raise(Item(Type::EQUIPMENT, Id::MERGE_OBJECT, 2), ECellType::INVENTORY, 3);
  EXPECT_EQ(Current(), Step::WAIT);
  // A purchase is heard in every step, but BUY_1 is past, so WAIT stays.
  MainGameMode::Add(Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1));
  EXPECT_EQ(Current(), Step::WAIT);
}

// The run stops in SET_SKIN with the cell update, popup and new unit listeners still on, so the
// destruction has real subscriptions to remove.
TEST_F(FirstTutorialTest, AHintThatGoesMidwayLeavesNoListenerAndTheSkinPanelsClicksStillWork) {
  StartHint();
  MainGameMode::Add(Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1));
  m_fakes.cells->e_onItemUpdate.Raise(Item(Type::EQUIPMENT, Id::MERGE_OBJECT, 2), ECellType::EQUIP, 0);
  HoldSoft(true);
  KillUnit(kEnemy);
  KillUnit(kEnemy);
  m_cellPopup->Toggle(true, nullptr);
  m_skins->Toggle(true, nullptr);
  ASSERT_EQ(Current(), Step::SET_SKIN);

  engine::Destroy(&Hint()->Owner());
  Frames(2);
  ASSERT_EQ(Hint(), nullptr);
  EXPECT_TRUE(MainGameMode::SaveFlag()) << "a hint that is gone holds saving off no longer";
  m_skins->m_calls.clear();
  // The panel still holds the callback of the gone hint; its reference is empty now, so the click
  // goes to the unit info.
  m_skins->Click(EUnitsEntryAction::SET, "SKIN_03");
  EXPECT_THAT(m_skins->m_calls, ElementsAre("unit info 0 SKIN_03")) << "the kept callback reaches the unit info";
  // Every event the steps listened to comes once more; nothing is left to hear it.
  m_fakes.squad->e_onNewUnitInSquad.Raise(nullptr, 0, "SKIN_03");
  m_cellPopup->Toggle(false, nullptr);
  m_skins->Toggle(false, nullptr);
  m_menu->e_onPanelShowFinish.Raise(EMenuPanelTypes::EQUIPMENT);
  m_fakes.forge->e_onForgeItem.Raise(Item(Type::EQUIPMENT, "FORGE_1", 3));
  m_fakes.cells->e_onItemUpdate.Raise(Item(Type::EQUIPMENT, Id::MERGE_OBJECT, 3), ECellType::EQUIP, 0);
  KillUnit(kEnemy);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::HINT, "0"), 1) << "the tutorial was not ended, only gone";
}

}  // namespace
}  // namespace game
