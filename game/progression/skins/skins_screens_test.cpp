/*
 * Drives the skins panel, its entries, the unit view and the sort keys through button clicks and
 * direct calls, over a table of seven skins and a squad kept as a plain list of ids. The fixture's
 * constructor registers the entry template and fills the table; Start then builds the screens,
 * puts the squad in place, runs the game until play and grants five skins. Tests that need the
 * list open it from the unit view, whose shown cell also decides where a set skin goes. They then
 * act and read back the entries, the squad and the item store.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/testing/fake_controllers.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/progression/skins/skins_templates.h"
#include "game/progression/skins/ui_unit_info.h"
#include "game/progression/skins/ui_units.h"
#include "game/progression/skins/ui_units_list.h"
#include "game/progression/skins/ui_units_list_entry.h"
#include "game/progression/skins/unit_container_for_ui.h"
#include "game/progression/skins/unit_skins_sort.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using Ferrule::Item;
namespace Type = Constants::Item::Type;

// A squad whose slots are plain skin ids; every slot holds a unit.
class SlotsSquad : public testing::FakePlayerSquad {
 public:
  std::vector<std::string> m_slots;
  // Mutable because the const GetUnit hands out a non-const pointer to it; one unit serves for
  // every slot.
  mutable testing::FakeUnit m_unit;

  IUnit* GetUnit(std::int32_t a_index) const override { return InRange(a_index) ? &m_unit : nullptr; }
  std::string GetActiveUnitId(std::int32_t a_index) const override { return InRange(a_index) ? m_slots[a_index] : ""; }
  void SetNewUnit(const std::string& a_unitId, std::int32_t a_index) override {
    // An empty id or an index outside the slots, such as -1, changes nothing and raises no event.
    if (a_unitId.empty() || !InRange(a_index)) return;
    m_slots[static_cast<std::size_t>(a_index)] = a_unitId;
    // Raised after the slot is written, so a listener that reads the squad back already finds the
    // new id.
    e_onNewUnitInSquad.Raise(nullptr, a_index, a_unitId);
  }

 private:
  bool InRange(std::int32_t a_index) const { return a_index >= 0 && a_index < static_cast<std::int32_t>(m_slots.size()); }
};

std::shared_ptr<SkinData> Skin(std::string a_id, std::int32_t a_rarity, Item a_cost) {
  auto skin = std::make_shared<SkinData>();
  skin->id = std::move(a_id);
  skin->rarity = a_rarity;
  skin->cost = std::move(a_cost);
  return skin;
}

Item Unit(const std::string& a_id) { return Item(Type::UNIT, a_id, 1); }
Item Soft(std::int32_t a_amount) { return Item(Type::BIGNUM, "SOFT", a_amount); }

// The skin table A..E (+ AD), a squad of B (slot 0), X (slot 1) and A (slot 2), owned C and D,
// and the skins panel and unit view over the interface root.
class SkinsScreensTest : public testing::MainUiTest {
 protected:
  SkinsScreensTest() {
    // The panel's list knows its entries only by template key, so the template has to be
    // registered before the panel first opens.
    RegisterSkinsTemplates();
    // The table order and the rarities differ on purpose of the checks: creation order and sorted
    // order can be told apart. E alone costs 50, and AD alone is paid for with an ad.
    Configs().units.data = std::vector<std::shared_ptr<SkinData>>{
        Skin("A", 2, Soft(10)), Skin("B", 3, Soft(10)), Skin("C", 1, Soft(10)),     Skin("D", 0, Soft(10)),
        Skin("E", 0, Soft(50)), Skin("X", 0, Soft(10)), Skin("AD", 1, Item(Type::AD_WATCH, "AD_WATCH", 1))};
    Configs().units.OnEnableRoutine();
  }

  // Every test of this fixture calls it first, since the panel, the unit view and the squad are
  // empty references until then.
  void Start() {
    UIMain* ui = BuildMainUI();
    m_panel = BuildUnitsPanel(ui->Owner());
    ui->mUnits = InterfaceRef<IUnitsScreen>(m_panel.Get());
    m_info = BuildUnitInfo(ui->Owner());
    BuildMode();
    m_mode->m_ui = InterfaceRef<IMainUI>(ui);
    m_squad = engine::SceneObject::Create("Slots", &m_fakes.player->Owner())->AddComponent<SlotsSquad>();
    m_squad->m_slots = {"B", "X", "A"};
    // Attached before the run, so that whatever starts with play already finds this squad.
    m_fakes.player->m_squad = m_squad.Get();
    ASSERT_TRUE(RunUntilPlaying());
    // Added once the mode is live and has a store to take them. E and AD are left out, which makes
    // them the two skins still to acquire.
    for (const char* id : {"A", "B", "C", "D", "X"}) MainGameMode::Add(Unit(id));
  }
  // The player's soft currency becomes exactly a_amount.
  static void SetSoft(std::int32_t a_amount) {
    // The old amount goes first because adding counts on top of it: 50 added to 49 would give 99.
    MainGameMode::Remove(MainGameMode::Get("SOFT"));
    MainGameMode::Add(Ferrule::BigNum("SOFT", a_amount));
  }
  // Refresh makes a_cell the cell the unit view shows, and a later set goes into that cell. The
  // panel is then opened by the same button a player presses.
  void OpenFromInfo(std::int32_t a_cell) {
    m_info->Refresh(nullptr, a_cell);
    m_info->m_skinsButton->Click();
    Frames(1);
  }
  // Finds an entry by id whether or not it is shown. It gives null for an unknown id and before
  // the first opening, when the list has no entries yet, so tests that use the result directly
  // open the panel first.
  UIUnitsListEntry* Entry(const std::string& a_id) const {
    for (UIUnitsListEntry* entry : m_panel->m_skinsList->Entries()) {
      if (entry->Id() == a_id) return entry;
    }
    return nullptr;
  }
  // The shown entries in sibling order.
  std::vector<std::string> ShownOrder() const {
    std::vector<std::string> ids;
    // Goes through the scene's children and not Entries(), because the sorted order exists only as
    // the order of the siblings.
    for (engine::SceneObject* child : m_panel->m_skinsList->m_entriesParent->Children()) {
      const UIUnitsListEntry* entry = child->GetComponent<UIUnitsListEntry>();
      if (entry && child->ActiveSelf()) ids.push_back(entry->Id());
    }
    return ids;
  }
  // What an entry shows: "mark #N", "set", "buy <cost text>", "ad" or "" for nothing.
  std::string Shows(const std::string& a_id) const {
    const UIUnitsListEntry* entry = Entry(a_id);
    if (!entry) return "missing";
    // The parts are joined without a separator, so an entry that wrongly shows two at once gives a
    // text such as "setad" and matches no expectation.
    std::string shown;
    if (entry->m_inSquadIndication->ActiveSelf()) shown += "mark " + entry->m_cellText->Text();
    if (entry->m_setButton->Owner().ActiveSelf()) shown += "set";
    if (entry->m_buyButton->Owner().ActiveSelf()) shown += "buy " + entry->m_cost->Text();
    if (entry->m_adButton->Owner().ActiveSelf()) shown += "ad";
    return shown;
  }

  engine::Ref<UIUnits> m_panel;
  engine::Ref<UIUnitInfo> m_info;
  engine::Ref<SlotsSquad> m_squad;
};

TEST(ItemSortDataTest, ComparesGroupThenSlotOrRarityThenOrdinalId) {
  // Each key reads group, slot, rarity, id, with kLast standing where a key has no slot or rarity.
  struct Case {
    ItemSortData a;
    ItemSortData b;
    bool aFirst;
    bool bFirst;
  };
  constexpr std::int32_t kLast = ItemSortData::kLast;
  const std::vector<Case> cases = {
      {{0, 2, kLast, "A"}, {1, kLast, 0, "D"}, true, false},        // squad before owned
      {{0, 2, kLast, "A"}, {0, 0, kLast, "B"}, false, true},        // squad by slot only
      {{1, kLast, 1, "C"}, {1, kLast, 0, "D"}, false, true},        // owned by rarity
      {{2, kLast, 0, "E"}, {1, kLast, 4, "C"}, false, true},        // owned before not owned
      {{1, kLast, 0, "SKIN_10"}, {1, kLast, 0, "SKIN_9"}, true, false},  // ordinal, not numeric
      {{1, kLast, 0, "a"}, {1, kLast, 0, "B"}, false, true},        // ordinal: upper case first
      {{3, kLast, kLast, ""}, {2, kLast, kLast, "Z"}, false, true},  // outside the table last
      {{1, kLast, 0, "SAME"}, {1, kLast, 0, "SAME"}, false, false},
  };
  for (const Case& c : cases) {
    // Compared both ways round, because sorting needs a strict order: two equal keys, as in the
    // last case, must give false in both directions.
    EXPECT_EQ(SortsBefore(c.a, c.b), c.aFirst) << c.a.id << " vs " << c.b.id;
    EXPECT_EQ(SortsBefore(c.b, c.a), c.bFirst) << c.b.id << " vs " << c.a.id;
  }
}

TEST_F(SkinsScreensTest, ListsSquadInSlotOrderThenOwnedThenToAcquire) {
  Start();
  OpenFromInfo(0);
  ASSERT_TRUE(m_panel->Owner().ActiveSelf());
  // Squad B, X, A; owned D (0), C (1); to acquire E (0), AD (1).
  EXPECT_THAT(ShownOrder(), ::testing::ElementsAre("B", "X", "A", "D", "C", "E", "AD"));
  // Cells are numbered from 1 on screen, so slot 0 reads #1 and slot 2 reads #3.
  EXPECT_EQ(Shows("B"), "mark #1");
  EXPECT_EQ(Shows("A"), "mark #3");
  EXPECT_EQ(Shows("C"), "set");
  EXPECT_EQ(Shows("E"), "buy <sprite name=BIGNUM_SOFT> 50");
  EXPECT_EQ(Shows("AD"), "ad");
}

TEST_F(SkinsScreensTest, ItemsOutsideTheTableSortLastWithAnError) {
  Start();
  // Has to exist before the key is made, since the error is logged inside Of.
  engine::LogCapture log;
  const Item stray = Unit("GONE");
  const ItemSortData key = ItemSortData::Of(&stray, m_squad.Get(), &Configs().units);
  EXPECT_EQ(key.group, 3);
  EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("Failed to get unit data for id: GONE")));
  // A null item lands in the same last group as an id without a row.
  EXPECT_EQ(ItemSortData::Of(nullptr, m_squad.Get(), &Configs().units).group, 3);
}

TEST_F(SkinsScreensTest, SetMovesTheSkinIntoTheShownCell) {
  Start();
  OpenFromInfo(1);
  Entry("C")->m_setButton->Click();
  Frames(1);
  EXPECT_THAT(m_squad->m_slots, ::testing::ElementsAre("B", "C", "A"));
  EXPECT_EQ(Shows("C"), "mark #2");
  EXPECT_EQ(Shows("X"), "set");  // the skin that stood there is owned and free again
  // X joins the owned group with rarity 0, the same as D, so the id decides and D stays ahead of
  // it.
  EXPECT_THAT(ShownOrder(), ::testing::ElementsAre("B", "C", "A", "D", "X", "E", "AD"));
}

TEST_F(SkinsScreensTest, ThePreviewHoldsTheCellsGunAndANewerCellWins) {
  Start();
  // The item's amount is the gun's level, which the preview gives back as 12.
  m_fakes.cells->m_equipped[EquipmentData::EType::MERGE_OBJECT] = Item(Type::EQUIPMENT, "MERGE_OBJECT", 12);
  UnitContainerForUI& preview = *m_info->m_unitContainer;
  engine::Image& gun = *preview.m_gunPicture;
  m_info->Refresh(nullptr, 0);
  Frames(5);
  EXPECT_EQ(preview.ShownGunLevel(), 12);
  EXPECT_TRUE(gun.Owner().ActiveSelf());
  EXPECT_NE(gun.GetSprite(), nullptr);

  // Cell 1 holds no gun; its refresh comes before cell 0's load could land, and stays.
  m_info->Refresh(nullptr, 0);
  m_info->Refresh(nullptr, 1);
  // Gives the older load time to finish as well; checked at once, the test would pass even if that
  // load landed later.
  Frames(5);
  EXPECT_EQ(preview.ShownGunLevel(), 0);
  EXPECT_FALSE(gun.Owner().ActiveSelf()) << "the older load of cell 0 was dropped";
}

TEST_F(SkinsScreensTest, SetBeforeAnyCellWasShownChangesNothing) {
  Start();
  EXPECT_EQ(m_info->CurrentIndex(), -1);
  // C is owned and outside the squad, so the lack of a shown cell is the one thing that can stop
  // the set.
  m_info->OnUnitSkinEntryClick(EUnitsEntryAction::SET, Unit("C"));
  EXPECT_THAT(m_squad->m_slots, ::testing::ElementsAre("B", "X", "A"));
}

// E costs 50. With 49 the purchase is refused and with exactly 50 it goes through and leaves 0,
// which fixes the boundary on both sides.
TEST_F(SkinsScreensTest, BuyPaysTheCostOrExplainsWhyNot) {
  Start();
  OpenFromInfo(0);
  // Not enough: a message, nothing taken, nothing granted.
  SetSoft(49);
  Entry("E")->m_buyButton->Click();
  Frames(2);
  EXPECT_THAT(ToastTexts(), ::testing::Contains(Ferrule::Locale::GetText(Constants::SID::NOT_ENOUGH_RESOURCES)));
  EXPECT_FALSE(MainGameMode::Has(Unit("E")));
  EXPECT_EQ(MainGameMode::Get("SOFT").amount, 49);

  // Enough: paid, owned, and the entry now offers to set it.
  SetSoft(50);
  Entry("E")->m_buyButton->Click();
  Frames(1);
  EXPECT_TRUE(MainGameMode::Has(Unit("E")));
  EXPECT_EQ(MainGameMode::Get("SOFT").amount, 0);
  EXPECT_EQ(Shows("E"), "set");
}

// The clicks are reported directly, because an owned skin offers no buy button and an unknown one
// has no entry. With 100 in hand, a lack of currency cannot be what stops the purchase.
TEST_F(SkinsScreensTest, BuyingAnOwnedOrUnknownSkinTakesNothing) {
  Start();
  SetSoft(100);
  m_info->OnUnitSkinEntryClick(EUnitsEntryAction::BUY, Unit("C"));
  m_info->OnUnitSkinEntryClick(EUnitsEntryAction::BUY, Unit("NOT_IN_TABLE"));
  EXPECT_EQ(MainGameMode::Get("SOFT").amount, 100);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::UNIT, "C"), 1);
  EXPECT_FALSE(MainGameMode::Has(Unit("NOT_IN_TABLE")));
}

TEST_F(SkinsScreensTest, AWatchedAdGrantsTheSkin) {
  Start();
  OpenFromInfo(0);
  MainGameMode::Add(Item(Type::INAPP, "ADS_FREE", 1));  // the ad button then succeeds at once
  // The cost of AD is an AD_WATCH item, so its entry carries the ad button in place of the buy
  // button.
  Entry("AD")->m_adButton->Click();
  Frames(1);
  EXPECT_TRUE(MainGameMode::Has(Unit("AD")));
  EXPECT_EQ(Shows("AD"), "set");
}

TEST_F(SkinsScreensTest, AvailableSkinIsTheFirstOwnedOneOutsideTheSquad) {
  Start();
  EXPECT_EQ(m_panel->GetAvailableUnitsForSquad(), nullptr);  // no entries before the first opening
  OpenFromInfo(0);
  UIUnitsListEntry* available = m_panel->GetAvailableUnitsForSquad();
  ASSERT_NE(available, nullptr);
  EXPECT_EQ(available->Id(), "C");  // creation order follows the table, not the sorted order

  m_info->OnUnitSkinEntryClick(EUnitsEntryAction::SET, Unit("C"));
  m_info->OnUnitSkinEntryClick(EUnitsEntryAction::SET, Unit("D"));  // D replaces C in cell 0
  ASSERT_NE(m_panel->GetAvailableUnitsForSquad(), nullptr);
  // The squad is now D, X, A, which leaves B and C free, and B stands before C in the table.
  EXPECT_EQ(m_panel->GetAvailableUnitsForSquad()->Id(), "B");  // B left cell 0
}

// The first tutorial sees the panel only through the screen interface: it must hear every
// opening and closing, take over the entry clicks, find the free skin's set button and set
// the skin as the squad cell's unit view would.
TEST_F(SkinsScreensTest, TheTutorialDrivesThePanelThroughItsScreenInterface) {
  Start();
  IUnitsScreen& screen = *m_panel.Get();
  std::vector<bool> toggles;
  ASSERT_NE(screen.ToggleEvent(), nullptr);
  // The pair of this and 1 identifies the listener, and the same pair removes it below. It has to
  // be removed while toggles still exists, as the lambda holds it by reference.
  screen.ToggleEvent()->Add(this, 1, [&](bool a_on) { toggles.push_back(a_on); });
  OpenFromInfo(1);
  UIMain::ToggleUnitSkins(false, nullptr);
  UIMain::ToggleUnitSkins(true, nullptr);
  // The first true comes from the opening through the unit view's button, the other two from the
  // calls on the interface root.
  EXPECT_EQ(toggles, (std::vector<bool>{true, false, true}));
  screen.ToggleEvent()->Remove(this, 1);

  std::vector<std::string> clicks;
  // Takes the place of the unit view's handler, so the two clicks below are only recorded and slot
  // 1 keeps X.
  screen.SetEntryClickCallback([&](EUnitsEntryAction a_type, const Item& a_item) {
    // The action is written as its number, so setting C reads "0C" and buying E reads "1E".
    clicks.push_back(std::to_string(static_cast<int>(a_type)) + a_item.id);
  });
  const engine::Ref<engine::SceneObject> button = screen.GetAvailableUnitForSquadButton();
  ASSERT_TRUE(button);
  EXPECT_EQ(button.Get(), &Entry("C")->m_setButton->Owner());
  Entry("C")->m_setButton->Click();
  Entry("E")->m_buyButton->Click();
  EXPECT_EQ(clicks, (std::vector<std::string>{"0C", "1E"})) << "clicks go to the new callback only";
  EXPECT_EQ(m_squad->m_slots[1], "X");

  // Goes past the replaced callback: the screen itself carries out the set, into cell 1, which was
  // shown when the panel opened.
  screen.OnUnitSkinEntryClick(EUnitsEntryAction::SET, Unit("C"));
  EXPECT_EQ(m_squad->m_slots[1], "C") << "into the cell the unit view shows";
  EXPECT_EQ(Shows("C"), "mark #2");
  // D is next in table order, ahead of X, which has only just left the squad.
  EXPECT_EQ(screen.GetAvailableUnitForSquadButton().Get(), &Entry("D")->m_setButton->Owner());
}

TEST_F(SkinsScreensTest, WithoutAFreeSkinOrAUnitViewThereIsNothingToPointAtOrSet) {
  Start();
  OpenFromInfo(0);
  // Of the five owned skins only these two are outside the squad, so without them none is free.
  for (const char* id : {"C", "D"}) MainGameMode::Remove(Unit(id));
  EXPECT_FALSE(m_panel->GetAvailableUnitForSquadButton()) << "every owned skin is in the squad";

  engine::Destroy(&m_info->Owner(), true);
  // D is owned and free again, so only the missing unit view can be the reason that nothing is
  // set.
  MainGameMode::Add(Unit("D"));
  m_panel->OnUnitSkinEntryClick(EUnitsEntryAction::SET, Unit("D"));
  EXPECT_EQ(m_squad->m_slots, (std::vector<std::string>{"B", "X", "A"}));
}

TEST_F(SkinsScreensTest, CloseButtonHidesThePanel) {
  Start();
  OpenFromInfo(0);
  m_panel->m_closeButton->Click();
  Frames(1);
  EXPECT_FALSE(m_panel->Owner().ActiveSelf());
}

}  // namespace
}  // namespace game
