// The double-merge bonus: how far above the base level a merge must lie, the popup's chance
// (halved with ads switched off) and its 30 s spacing, the 10 % free copy for owners of the
// automatic merge, what the popup's ad grants, and that automatic merges count the same.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/testing/scripted_random.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/auto/auto_controller.h"
#include "game/economy/board/super_merge_controller.h"
#include "game/economy/board/ui_super_merge.h"
#include "game/economy/testing/board_fixture.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using EType = EquipmentData::EType;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr ECellType INVENTORY = ECellType::INVENTORY;
// A journal entry as the tests read it: the message's id, then the seconds it is shown.
constexpr const char* kDoubleMerge = "SID_DOUBLE_MERGE_EVENT 1.2";

// The unit value that makes a draw of 1…100 give a_roll.
float RollOf(int a_roll) { return (static_cast<float>(a_roll) - 0.5f) / 100.0f; }

// The level travels in the item's amount, which is what the controller compares with the base
// level.
Ferrule::Item MergedGun(std::int32_t a_level) { return Ferrule::Item(Type::EQUIPMENT, Id::MERGE_OBJECT, a_level); }

// Puts a real controller and popup beside the fixture's board, with time and chance under the
// test's control: the clock moves only when a test sets it, and draws come from the values pushed
// to m_random.
class SuperMergeTest : public testing::BoardTest {
 protected:
  // m_clock is declared before m_clockScope, so it already exists when the scope takes it and is
  // destroyed after the scope has ended. Keep that order.
  SuperMergeTest() : m_clockScope(m_clock) {}

  void OnBoardBuilt(engine::SceneObject& a_board) override {
    m_auto = a_board.AddComponent<AutoController>();
    m_cells->m_autoController = m_auto.Get();
    engine::SceneObject* popupObject = engine::SceneObject::Create("SuperMerge");
    // The popup starts inactive and is never assigned to the controller, so Start can check that
    // the search on creation reaches inactive objects.
    popupObject->SetActive(false);
    m_popup = popupObject->AddComponent<UISuperMerge>();
    engine::SceneObject* get = engine::SceneObject::Create("Get", popupObject);
    get->AddComponent<engine::Button>();
    m_getButton = get->AddComponent<UIAdButton>();
    m_getButton->m_background = get->AddComponent<engine::Image>();
    m_getButton->m_cost = engine::SceneObject::Create("Cost", get)->AddComponent<engine::Label>();
    m_popup->m_getButton = m_getButton.Get();
    m_controller = engine::SceneObject::Create("SuperMergeController", a_board.Parent())->AddComponent<SuperMergeController>();
    // Replaces the program's random source, so the result of each roll is known in advance.
    m_controller->m_random = &m_random;
    // Base level 1: distance 1 never, 2 and 3 at 10 %, 4 to 6 at 25 %, 7 to 100 at 60 %.
    Configs().superMerge.data = std::vector<Config_SuperMerge::Pair>{{1, 0}, {3, 10}, {6, 25}, {100, 60}};
  }

  // Call this first in each test, before anything uses the board or the controller.
  void Start() {
    StartBoard();
    ASSERT_EQ(m_controller->m_ui.Get(), m_popup.Get()) << "found among inactive objects";
  }
  // Gives the player one unit of an item; the controller only asks whether the owned amount is
  // above zero.
  static void Own(std::string_view a_type, std::string_view a_id) {
    MainGameMode::Add(Ferrule::Item(std::string(a_type), std::string(a_id), 1));
  }
  // Counts draws already taken, not values still waiting. The number grows through a whole test,
  // so compare it with an earlier reading.
  std::size_t Draws() const { return m_random.Draws().size(); }
  // Counts the occupied gun cells, equipped and in the inventory, so a granted copy is noticed
  // wherever it lands.
  int GunCount() const {
    int count = 0;
    for (const ECellType type : {ECellType::EQUIP, INVENTORY}) {
      for (const CellItem& cell : *m_cells->GetCells(EType::MERGE_OBJECT, type)) count += cell ? 1 : 0;
    }
    return count;
  }

  engine::ManualClock m_clock{*engine::DateTime::FromParts(2026, 5, 1, 12, 0, 0, engine::DateKind::Utc)};
  engine::ScopedClock m_clockScope;
  Ferrule::testing::ScriptedRandom m_random;
  engine::Ref<AutoController> m_auto;
  engine::Ref<SuperMergeController> m_controller;
  engine::Ref<UISuperMerge> m_popup;
  engine::Ref<UIAdButton> m_getButton;
};

// Over base level 1 these levels give distances of -4, -1 and 0. The automatic merge is owned and
// low values are waiting, so a merge that wrongly got past the distance check would take a draw
// and be noticed.
TEST_F(SuperMergeTest, MergesNotAboveTheBaseLevelAreIgnored) {
  Start();
  Own(Type::INAPP, Type::AUTO_MERGE);
  m_random.PushUnits({0.0f, 0.0f});
  for (const std::int32_t level : {-3, 0, 1}) m_controller->CheckMergedItem(MergedGun(level));
  EXPECT_EQ(Draws(), 0u);
  EXPECT_FALSE(m_popup->IsShown());
  EXPECT_THAT(Messages(), IsEmpty());
}

// Runs one table through a single controller. Level minus one is the distance: level 4 reads the
// 10 % row, level 6 the 25 % row, and level 200 lies past the last bound of 100 and gets the first
// row's 0 %.
TEST_F(SuperMergeTest, PopupChanceOrDoubleMergeDecidesEachQualifyingMerge) {
  // The rolls are listed in the order they are drawn, the popup's first and the double merge's
  // second. Their number is also the expected number of draws, so a case without the automatic
  // merge lists just one.
  struct Case {
    const char* name;
    std::int32_t level;
    bool adsFree;
    bool autoMergeBought;
    std::vector<int> rolls;
    bool popup;
    bool copy;
  };
  const Case cases[] = {
      {"distance 1 has no chance", 2, false, false, {1}, false, false},
      {"10 % met", 4, false, false, {10}, true, false},
      {"10 % missed, no automatic merge", 4, false, false, {11}, false, false},
      {"10 % missed, double merge met", 4, false, true, {11, 10}, false, true},
      {"10 % missed, double merge missed", 4, false, true, {11, 11}, false, false},
      {"ads free halves 25 % to 12 %: met", 6, true, false, {12}, true, false},
      {"ads free halves 25 % to 12 %: missed", 6, true, false, {13}, false, false},
      {"above the last bound reads the first chance", 200, false, true, {1, 100}, false, false},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* id : {Id::ADS_FREE, Type::AUTO_MERGE}) {
      // Removes whatever amount an earlier case left, so that each case owns only what its flags
      // say.
      MainGameMode::Remove(Ferrule::Item(Type::INAPP, id, MainGameMode::GetItemAmount(Type::INAPP, id)));
    }
    if (c.adsFree) Own(Type::INAPP, Id::ADS_FREE);
    if (c.autoMergeBought) Own(Type::INAPP, Type::AUTO_MERGE);
    m_popup->Toggle(false);
    // Sixty seconds clear the 30 s delay after a popup in the previous case, and also make a new
    // show time differ from the old one.
    m_clock.SetUtcNow(m_clock.UtcNow() + engine::Duration::FromSeconds(60));
    testing::Journal().clear();
    // Draws, guns and the last show carry over from case to case, so they are read here and
    // compared after the merge.
    const std::size_t draws = Draws();
    const std::optional<engine::DateTime> lastShow = m_controller->LastShow();
    const int guns = GunCount();
    for (const int roll : c.rolls) m_random.PushUnits({RollOf(roll)});
    m_controller->CheckMergedItem(MergedGun(c.level));
    // Catches both a surplus roll and a skipped one, for example a double merge rolled after the
    // popup had already opened.
    EXPECT_EQ(Draws() - draws, c.rolls.size());
    EXPECT_EQ(m_popup->IsShown(), c.popup);
    // The show time must change exactly when the popup opens; a missed roll or a free copy leaves
    // it alone.
    EXPECT_EQ(m_controller->LastShow() != lastShow, c.popup);
    if (c.popup) {
      EXPECT_EQ(m_popup->OfferedItem().amount, c.level);
    }
    EXPECT_EQ(Messages(), c.copy ? std::vector<std::string>{kDoubleMerge} : std::vector<std::string>{});
    EXPECT_EQ(GunCount() - guns, c.copy ? 1 : 0);
  }
}

// Level 8 is distance 7, which has a 60 % chance, so a roll of 1 opens the popup.
TEST_F(SuperMergeTest, PopupComesAtMostOnceEveryThirtySecondsAndNeverOverItself) {
  Start();
  Own(Type::INAPP, Type::AUTO_MERGE);
  m_random.PushUnits({RollOf(1)});
  m_controller->CheckMergedItem(MergedGun(8));
  ASSERT_TRUE(m_popup->IsShown());

  // Shown: the popup's roll is made and met, then the double merge is rolled instead.
  m_random.PushUnits({RollOf(1), RollOf(10)});
  // The clock has not moved since the first show, so the delay ends the popup check before it
  // draws. The double merge then takes the first waiting value, 1, which is within its 10 %.
  m_controller->CheckMergedItem(MergedGun(8));
  EXPECT_EQ(m_popup->OfferedItem().amount, 8);
  EXPECT_THAT(Messages(), ElementsAre(kDoubleMerge));

  m_popup->Toggle(false);
  // One second short of the delay: the popup check returns without a draw, and owning the
  // automatic merge accounts for the single draw expected below.
  m_clock.SetUtcNow(m_clock.UtcNow() + engine::Duration::FromSeconds(29));
  const std::size_t draws = Draws();
  m_random.PushUnits({RollOf(50)});
  m_controller->CheckMergedItem(MergedGun(8));
  EXPECT_FALSE(m_popup->IsShown()) << "29 s after the last show";
  EXPECT_EQ(Draws(), draws + 1) << "only the double merge was rolled";

  // Together with the 29 s this makes exactly 30. The controller refuses only while less than the
  // delay has passed, so the popup may open again at this moment.
  m_clock.SetUtcNow(m_clock.UtcNow() + engine::Duration::FromSeconds(1));
  m_random.PushUnits({RollOf(60)});
  m_controller->CheckMergedItem(MergedGun(8));
  EXPECT_TRUE(m_popup->IsShown()) << "30 s after the last show";
}

// Level 5 is distance 4 with a 25 % chance, so the roll of 1 opens the popup. A failed ad must
// leave it open with nothing granted, which the still empty equip cell 2 shows.
TEST_F(SuperMergeTest, TheAdGrantsASeparateCopyOnceAndAFailedAdKeepsThePopup) {
  Start();
  m_random.PushUnits({RollOf(1)});
  m_controller->CheckMergedItem(MergedGun(5));
  ASSERT_TRUE(m_popup->IsShown());
  m_popup->OnAdResult(false);
  EXPECT_TRUE(m_popup->IsShown());
  EXPECT_EQ(Gun(ECellType::EQUIP, 2), nullptr);

  // With ads switched off the get button grants at once.
  Own(Type::INAPP, Id::ADS_FREE);
  m_getButton->Click();
  EXPECT_FALSE(m_popup->IsShown());
  ASSERT_NE(Gun(ECellType::EQUIP, 2), nullptr);
  // The copy has the level of the offered gun, 5, and not the base level.
  EXPECT_EQ(Gun(ECellType::EQUIP, 2)->amount, 5);

  // Every cell full: the copy is lost, the popup still closes.
  FillGunCells();
  // Passes the 30 s delay since the first show. Ads are switched off by now, so the chance is 12
  // %, which a roll of 1 still meets.
  m_clock.SetUtcNow(m_clock.UtcNow() + engine::Duration::FromSeconds(31));
  m_random.PushUnits({RollOf(1)});
  m_controller->CheckMergedItem(MergedGun(5));
  ASSERT_TRUE(m_popup->IsShown());
  // The inventory's levels are noted before the ad succeeds, so the comparison shows that the copy
  // neither replaced nor raised a gun there.
  const std::string before = Levels(INVENTORY);
  m_popup->OnAdResult(true);
  EXPECT_FALSE(m_popup->IsShown());
  EXPECT_EQ(Levels(INVENTORY), before);
}

// Two level 4 guns merge into level 5, distance 4, and a roll of 25 just meets the 25 % chance.
// The test never calls CheckMergedItem itself, so the popup shows that the automatic merge reached
// the controller.
TEST_F(SuperMergeTest, AnAutomaticMergeTakesTheSameDecision) {
  Start();
  PutGun(INVENTORY, 0, 4);
  PutGun(INVENTORY, 1, 4);
  m_random.PushUnits({RollOf(25)});
  m_auto->AutoMerge(EType::MERGE_OBJECT);
  EXPECT_TRUE(m_popup->IsShown());
  EXPECT_EQ(m_popup->OfferedItem().amount, 5);
}

}  // namespace
}  // namespace game
