/*
 * Checks upgrade rows against a running game mode: what a row draws for an item, and what a click
 * on its button does to the points, the level, the toasts and the rolls. A test fills the store
 * through the fixture's helpers, builds a row from its template with MakeRow, refreshes or clicks
 * it, then reads back the labels and the store. The rows share one scripted random source, so a
 * test pushes a value before each click that is expected to roll.
 */
#include "game/progression/upgrades/ui_upgrade_entry.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/locale/locale.h"
#include "framework/testing/scripted_random.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/core/ui/widgets/ui_enable_disable_colors.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/progression/upgrades/ui_slot_upgrade.h"
#include "game/progression/upgrades/upgrades_screens.h"
#include "platform/engine/assets/templates.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ferrule::BigNum;
using Ferrule::Item;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Rows over the shipped upgrade table, with play begun, English texts and the toasts.
class UpgradeEntryTest : public testing::TimedPlayTest {
 protected:
  UpgradeEntryTest() {
    // Templates and texts are set up before any row exists, because MakeRow instantiates by
    // address and the tests compare English texts.
    RegisterUpgradeScreenTemplates();
    LoadEnglish();
    BuildMode();
    EXPECT_TRUE(RunUntilPlaying());
    BuildMainUI();
  }

  template <class Row = UIUpgradeEntry>
  Row* MakeRow(const Item& a_item, std::string_view a_address = kUpgradeEntryAddress) {
    engine::SceneObject* object = engine::Templates::Instantiate(a_address);
    Row* row = object ? object->GetComponent<Row>() : nullptr;
    if (!row) return nullptr;
    // The script goes in before the first click can roll. The row holds only a plain pointer to
    // the fixture's member, so it must not roll after the fixture is gone.
    row->m_random = &m_random;
    row->BeginPlay(a_item);
    return row;
  }
  static void Store(const Item& a_item) { MainGameMode::Add(a_item, true); }
  // Replaces the stored level instead of adding to it: the whole stack goes first, then a_level is
  // stored. Level 0 leaves nothing stored. The item is copied for Remove so that the argument does
  // not refer into the store being changed.
  static void SetLevel(std::string_view a_type, std::string_view a_id, std::int32_t a_level) {
    if (const Item* stored = MainGameMode::Get(a_type, a_id)) MainGameMode::Remove(Item(*stored), false);
    if (a_level > 0) Store(Item(std::string(a_type), std::string(a_id), a_level));
  }
  // Adds to the balance; a test that needs an exact balance removes the old one first.
  static void GivePoints(std::string_view a_id, long a_amount) { MainGameMode::Add(BigNum(std::string(a_id), a_amount), true); }
  static std::string Points(std::string_view a_id) { return MainGameMode::GetBigNumAmount(a_id).get_str(); }
  static std::int32_t Level(std::string_view a_type, std::string_view a_id) { return MainGameMode::GetItemAmount(a_type, a_id); }
  // The toasts shown by the time the next frame has run.
  std::vector<std::string> Toasts() {
    Frame();
    return ToastTexts();
  }
  // Reads affordability off the tint of the cost label, where white means the price can be paid.
  static bool LooksAffordable(const UIUpgradeEntry& a_row) { return a_row.m_checkItemCost->m_costText->GetColor() == engine::Color::White(); }

  Ferrule::testing::ScriptedRandom m_random;
};

TEST_F(UpgradeEntryTest, AnAttributeRowShowsTheStatNowAndNextTheChanceAndTheTruncatedPrice) {
  // The store holds level 1 while the row is built with level 0, so "Lv.1" below can only come
  // from the store. The refresh is also needed for the chance colour, which is set after BeginPlay
  // has already drawn the row.
  Store(Item(Type::UPGRADE, "DAMAGE", 1));
  UIUpgradeEntry* row = MakeRow(Item(Type::UPGRADE, "DAMAGE", 0));
  ASSERT_TRUE(row);
  row->m_chanceColor = {1.0f, 0.0f, 0.0f, 1.0f};
  row->Refresh();  // from the store: level 1

  EXPECT_EQ(row->m_level->Text(), "Lv.1");
  EXPECT_EQ(row->m_title->Text(), Ferrule::Locale::GetText("SID_UPGRADE_DAMAGE"));
  EXPECT_NE(row->m_title->Text(), "SID_UPGRADE_DAMAGE");
  EXPECT_EQ(row->m_icon->Text(), "<sprite name=ATTRIBUTE_DAMAGE>");
  EXPECT_EQ(row->m_currentMF->Text(), "+10.0%");
  EXPECT_EQ(row->m_nextMF->Text(), "+20.0%");
  EXPECT_EQ(row->m_upgradeChance->Text(), "Success chance <color=#FF0000FF> 98% </color>");
  // The curve gives 1.25 at level 1: 1 point is paid.
  EXPECT_EQ(row->m_checkItemCost->m_costText->Text(), "<sprite name=BIGNUM_UPGRADE>1");
  EXPECT_FALSE(LooksAffordable(*row));

  GivePoints(Id::UPGRADE, 1);
  row->Refresh();
  EXPECT_TRUE(LooksAffordable(*row)) << "the big-number store now holds the truncated price";
}

TEST_F(UpgradeEntryTest, RowsWithoutAttributesShowTheirIconAndPlainValues) {
  struct Case {
    Item item;
    const char* icon;
    const char* current;
    const char* next;
    const char* cost;
  };
  // The income row at level 2 costs 1 + 0.5 · 2 = 2 points and gains 5% a level, hence +10% now
  // and +15% next. These plain values have no decimals, unlike the "+10.0%" of an attribute row.
  const Case cases[] = {
      {Item(Type::UPGRADE, "INCOME_MF_SOFT", 2), "<sprite name=BIGNUM_SOFT>", "+10%", "+15%", "<sprite name=BIGNUM_UPGRADE>2"},
      {Item(Type::UPGRADE, "MERGE_OBJECT_LEVEL", 0), "<sprite name=EQUIPMENT_MERGE_OBJECT>", "Lv.+0", "Lv.+1",
       "<sprite name=BIGNUM_UPGRADE>5"},
      // Artifacts are priced in spheres by the geometric form and take their icon from the payload.
      {Item(Type::ARTIFACT, "MERGE_OBJECT_LEVEL", 0), "<sprite name=EQUIPMENT_MERGE_OBJECT>", "Lv.+0", "Lv.+1",
       "<sprite name=BIGNUM_SPHERE>3.00K"},
      {Item(Type::ARTIFACT, "EQUIPMENT_LEVEL", 1), "<sprite name=FORGE_LEVEL>", "Lv.+1", "Lv.+2",
       "<sprite name=BIGNUM_SPHERE>4.19K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.TypeIDPair());
    // Nothing is stored for these items, so the row must draw the level it was handed. A Refresh()
    // without an argument would fall back to level 0 here.
    UIUpgradeEntry* row = MakeRow(c.item);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->m_icon->Text(), c.icon);
    EXPECT_EQ(row->m_currentMF->Text(), c.current);
    EXPECT_EQ(row->m_nextMF->Text(), c.next);
    EXPECT_EQ(row->m_checkItemCost->m_costText->Text(), c.cost);
    EXPECT_EQ(row->m_level->Text(), "Lv." + std::to_string(c.item.amount));
  }
}

TEST_F(UpgradeEntryTest, AnItemWithoutATableRowShowsItsLevelAndTitleAndCannotBeBought) {
  // Plenty of points, so the refusal below cannot come from the price.
  GivePoints(Id::UPGRADE, 50);
  UIUpgradeEntry* row = MakeRow(Item(Type::UPGRADE, "NOT_CONFIGURED", 2));
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->Requirements());
  EXPECT_EQ(row->m_level->Text(), "Lv.2");
  EXPECT_EQ(row->m_title->Text(), "SID_UPGRADE_NOT_CONFIGURED");
  EXPECT_EQ(row->m_upgradeChance->Text(), "") << "nothing of a next level is drawn";

  row->m_upgradeButton->Click();
  EXPECT_THAT(Toasts(), ElementsAre("Something went wrong. Please try again"));
  EXPECT_EQ(Points(Id::UPGRADE), "50");
  // Level 2 was only handed to the row and never stored, so the store still reads 0 after the
  // refused click.
  EXPECT_EQ(Level(Type::UPGRADE, "NOT_CONFIGURED"), 0);
  EXPECT_THAT(m_random.Draws(), IsEmpty());
}

TEST_F(UpgradeEntryTest, BuyingPaysFirstAndThenRollsAgainstTheChance) {
  struct Case {
    const char* name;
    std::int32_t level;   // of INCOME_MF_SOFT: chance 1 - 0.03 L, price 1 + 0.5 L
    long points;
    float roll;  // below 0: no roll is drawn
    const char* pointsAfter;
    std::int32_t levelAfter;
    std::vector<std::string> toasts;
  };
  // Worked through: level 4 costs 3, more than the 2 points held, so nothing happens. Level 20
  // costs 11, leaving 9 of 20, and its chance is 1 - 0.6 = 0.4, so 0.5 loses and 0.2 wins. Level 0
  // has chance 1 and a roll of exactly 1 still wins, so the comparison includes equality. Level 13
  // costs 7.5, and taking 7 of 10 leaves 3.
  const Case cases[] = {
      {"not enough points: nothing is paid or rolled", 4, 2, -1.0f, "2", 4, {"Not enough resources"}},
      {"a lost roll keeps the payment", 20, 20, 0.5f, "9", 20, {"Upgrade failed. Better luck next time!"}},
      {"a won roll adds one level", 20, 20, 0.2f, "9", 21, {}},
      {"a roll equal to the chance wins", 0, 1, 1.0f, "0", 1, {}},
      {"a price of 7.5 takes 7 points", 13, 10, 0.0f, "3", 14, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(Type::UPGRADE, "INCOME_MF_SOFT", c.level);
    // Clears what the previous case left over, so the balance is exactly c.points.
    MainGameMode::Remove(MainGameMode::Get(Id::UPGRADE));
    GivePoints(Id::UPGRADE, c.points);
    if (c.roll >= 0.0f) m_random.PushUnits({c.roll});
    // The draws and toasts of earlier cases stay in their lists, so each case is judged only by
    // what is added after these counts.
    const std::size_t drawsBefore = m_random.Draws().size();
    const std::size_t toastsBefore = ToastTexts().size();
    UIUpgradeEntry* row = MakeRow(Item(Type::UPGRADE, "INCOME_MF_SOFT", 0));
    ASSERT_TRUE(row);
    // The row was built at level 0; this picks up the case's level, on which both the price and
    // the chance depend.
    row->Refresh();

    row->m_upgradeButton->Click();
    EXPECT_EQ(Points(Id::UPGRADE), c.pointsAfter);
    EXPECT_EQ(Level(Type::UPGRADE, "INCOME_MF_SOFT"), c.levelAfter);
    EXPECT_EQ(row->m_level->Text(), "Lv." + std::to_string(c.levelAfter)) << "the row shows the stored level";
    const std::vector<std::string> toasts = Toasts();
    EXPECT_EQ(std::vector<std::string>(toasts.begin() + static_cast<std::ptrdiff_t>(toastsBefore), toasts.end()), c.toasts);
    EXPECT_EQ(m_random.Draws().size() - drawsBefore, c.roll >= 0.0f ? 1u : 0u);
    EXPECT_EQ(row->PunchScalePlaying(), c.levelAfter > c.level);
    // Each case uses its own row. The frames after the destroy let this one and its punch finish
    // before the next case starts.
    engine::Destroy(&row->Owner());
    Frames(30);
  }
}

TEST_F(UpgradeEntryTest, APunchPlaysOnceAtATimeAndClearsWhenItEnds) {
  GivePoints(Id::UPGRADE, 100);
  UIUpgradeEntry* row = MakeRow(Item(Type::UPGRADE, "DAMAGE", 0));
  // One roll for each of the two purchases; 0 wins at both levels.
  m_random.PushUnits({0.0f, 0.0f});
  row->m_upgradeButton->Click();
  ASSERT_TRUE(row->PunchScalePlaying());
  row->m_upgradeButton->Click();  // during the punch: the level rises, no second punch starts
  EXPECT_EQ(Level(Type::UPGRADE, "DAMAGE"), 2);
  // Half a second at 60 frames a second, enough for the punch to end.
  Frames(30);
  EXPECT_FALSE(row->PunchScalePlaying());
  EXPECT_EQ(row->GetTransform().LocalScale().x, 1.0f) << "the punch ends at the resting scale";
}

TEST_F(UpgradeEntryTest, TheGunCellRowBuysItsOwnCellWithTheSharedRequirements) {
  MainGameMode::Remove(MainGameMode::Get(Id::SOFT));  // a new game starts with some
  GivePoints(Id::SOFT, 1000);
  // The row is handed cell "3" at level 2 with nothing stored. The title counts both from one,
  // giving slot 4 and Lv. 3, and the price is worked out from level 2.
  UISlotUpgrade* row = MakeRow<UISlotUpgrade>(Item(Type::CELL_UPGRADE_MERGE_OBJECT, "3", 2), kSlotUpgradeAddress);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->m_title->Text(), "Slot 4 (Lv. 3)");
  ASSERT_TRUE(row->Requirements());
  // The requirements come from the row shared by all cells, but the purchase must go to the cell
  // itself; the check for a null ANY item below guards that.
  EXPECT_EQ(row->Requirements()->id, "CELL_UPGRADE_MERGE_OBJECT_ANY");
  EXPECT_EQ(row->m_checkItemCost->m_costText->Text(), "<sprite name=BIGNUM_SOFT>330");  // 40·4 + 60·2 + 50

  m_random.PushUnits({0.0f});
  row->m_upgradeButton->Click();
  // The purchase adds one level to what the store holds, which was nothing, so the result is 1 and
  // not 3.
  EXPECT_EQ(Level(Type::CELL_UPGRADE_MERGE_OBJECT, "3"), 1) << "one level added to the cell that was shown";
  EXPECT_EQ(MainGameMode::Get(Type::CELL_UPGRADE_MERGE_OBJECT, Id::ANY), nullptr);
  EXPECT_EQ(Points(Id::SOFT), "670");
  EXPECT_EQ(row->m_title->Text(), "Slot 4 (Lv. 2)") << "redrawn from the store";
}

}  // namespace
}  // namespace game
