/*
 * Drives the missions panel through the real missions controller, from the opening toggle to
 * claims, new sets and the refresh button. Start swaps the fixture's fake controller for the real
 * one and waits until the mode plays, so each test calls it before touching a row. Progress is
 * made by raising the player and ad events. The controller then changes its records, and the tests
 * read the result from the rows' labels, the rows' order and the toasts.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/progression/missions/orvane_missions_controller.h"
#include "game/progression/missions/ui/missions_templates.h"
#include "game/progression/missions/ui/ui_mission_entry.h"
#include "game/progression/missions/ui/ui_missions.h"
#include "game/progression/missions/ui/ui_missions_reset.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"  // before the scroll view, which uses it
#include "platform/engine/ui/scroll_view.h"
#include "publisher/ads/ads_manager.h"

namespace game {
namespace {

using Ferrule::Item;
using Ferrule::MissionData;
using Ferrule::MissionGeneratorData;
using EState = MissionData::EState;
namespace MissionId = Constants::Missions::Id;
namespace Type = Constants::Item::Type;

// The range runs from a_base to a_base + 1, and the tests count on the draw being a_base itself: a
// base of 10 gives the 0/40 expected after a claim at level 2.
std::shared_ptr<MissionGeneratorData> Row(std::string_view a_id, std::int32_t a_base, std::int32_t a_reward) {
  auto row = std::make_shared<MissionGeneratorData>();
  row->id = std::string(a_id);
  row->baseRequirementsRange = {a_base, a_base + 1};
  row->baseReward = Item(Type::BIGNUM, "HARD", a_reward, 0);
  return row;
}

// The reward of 5 differs from the table's 7, so a label or a balance tells an initial mission
// from a generated one.
MissionData Initial(std::string_view a_id, std::int32_t a_target) {
  return MissionData(std::string(a_id), EState::ACTIVE, {0, a_target}, Item(Type::BIGNUM, "HARD", 5, 0));
}

// The mode with the game's missions controller, the interface root holding the missions
// panel, a table with fixed draws (r = 10 and reward 7 for every id) and three initial
// missions with a target of 2.
class MissionsScreensTest : public testing::MainUiTest {
 protected:
  // Rows are instantiated from the registered template, so it is registered before any panel
  // opens. OnEnableRoutine runs again after the data is replaced, and a test that sets its own
  // table repeats that pair of steps before Start.
  MissionsScreensTest() {
    RegisterMissionsTemplates();
    std::vector<std::shared_ptr<MissionGeneratorData>> rows;
    for (std::string_view id : MissionId::ALL) rows.push_back(Row(id, 10, 7));
    Configs().missions.data = rows;
    Configs().missions.OnEnableRoutine();
    Configs().general.initialMissions = {Initial(MissionId::KILL_ENEMY, 2), Initial(MissionId::LEVEL_UP, 2),
                                         Initial(MissionId::WATCH_AD, 2)};
  }

  // The panel is attached to the interface before the mode is built, and the mode gets its
  // interface and its controller before it runs. A test changes the configuration before this
  // call, so that the initial missions and the generators are in place when play begins.
  void Start() {
    UIMain* ui = BuildMainUI();
    m_panel = BuildMissionsPanel(ui->Owner());
    ui->m_missions = InterfaceRef<IToggleScreen>(m_panel.Get());
    BuildMode();
    m_mode->m_ui = InterfaceRef<IMainUI>(ui);
    // The fake goes at once, before the real controller is added under the mode, so that the two
    // do not stand side by side.
    engine::Destroy(m_fakes.missions.Get(), true);
    m_missions = engine::SceneObject::Create("Missions", &m_mode->Owner())->AddComponent<OrvaneMissionsController>();
    ASSERT_TRUE(RunUntilPlaying());
  }
  std::vector<std::string> RowIds() const {
    std::vector<std::string> ids;
    for (const UIMissionEntry* entry : m_panel->Entries()) ids.push_back(entry->ID());
    return ids;
  }
  // The rows as they stand on the panel, top first.
  std::vector<std::string> ShownOrder() const {
    // Reads the children of the list instead of Entries(), because moving a row to the top changes
    // the sibling order and leaves the panel's own list as it was. A row waiting to be destroyed
    // can still be a child, so it is skipped.
    std::vector<std::string> ids;
    for (engine::SceneObject* child : m_panel->m_entriesParent->Children()) {
      const UIMissionEntry* entry = child->GetComponent<UIMissionEntry>();
      if (entry && !child->IsDestroyPending()) ids.push_back(entry->ID());
    }
    return ids;
  }
  // Returns null when no row has the id. Click uses the result unchecked, so it needs a panel that
  // has been opened and an id that has a row.
  UIMissionEntry* Entry(std::string_view a_id) const {
    for (UIMissionEntry* entry : m_panel->Entries()) {
      if (entry->ID() == a_id) return entry;
    }
    return nullptr;
  }
  void LevelUp(int a_times) {
    // Raises the levels reached, starting at 2: two calls' worth gives 2 and then 3. Each raise
    // counts one step of the LEVEL_UP mission.
    for (int i = 0; i < a_times; ++i) m_fakes.player->e_onLevelUp.Raise(2 + i);
  }
  void Click(std::string_view a_id) { Entry(a_id)->Owner().GetComponent<engine::Button>()->Click(); }

  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::Ref<UIMissions> m_panel;
  engine::Ref<OrvaneMissionsController> m_missions;
};

TEST_F(MissionsScreensTest, OpeningMakesARowPerMissionAndCompleteRowsRiseToTheTop) {
  Start();
  EXPECT_TRUE(m_panel->Entries().empty()) << "rows are made on the first opening";
  UIMain::ToggleMissions(true);
  EXPECT_TRUE(m_panel->Owner().ActiveSelf());
  EXPECT_EQ(RowIds(), (std::vector<std::string>{MissionId::KILL_ENEMY, MissionId::LEVEL_UP, MissionId::WATCH_AD}));
  const UIMissionEntry* level = Entry(MissionId::LEVEL_UP);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Data().get(), m_missions->GetActiveMissions()->at(1).get()) << "the row holds the controller's record";
  EXPECT_EQ(level->m_level->Text(), "1");
  EXPECT_EQ(level->m_title->Text(), "SID_M_LEVEL_UP");
  EXPECT_EQ(level->m_reward->Text(), "<sprite name=BIGNUM_HARD>5");
  EXPECT_EQ(level->m_progressText->Text(), "0/2");
  EXPECT_EQ(level->m_progressSlider->Max(), 2.0f);
  EXPECT_FALSE(level->m_claimRewardHint->ActiveSelf());

  // The panel is open and therefore listening, so the row is redrawn within the raise and no frame
  // has to pass.
  LevelUp(1);
  EXPECT_EQ(level->m_progressText->Text(), "1/2") << "redrawn on the hub's update";
  EXPECT_EQ(level->m_progressSlider->Value(), 1.0f);
  LevelUp(1);
  EXPECT_TRUE(level->m_claimRewardHint->ActiveSelf());
  EXPECT_FALSE(level->m_progressSlider->Owner().ActiveSelf());
  EXPECT_EQ(ShownOrder()[0], MissionId::KILL_ENEMY) << "order changes when the panel opens";

  UIMain::ToggleMissions(false);
  EXPECT_FALSE(m_panel->Owner().ActiveSelf());
  UIMain::ToggleMissions(true);
  EXPECT_EQ(RowIds().size(), 3u) << "rows are reused";
  EXPECT_EQ(ShownOrder(), (std::vector<std::string>{MissionId::LEVEL_UP, MissionId::KILL_ENEMY, MissionId::WATCH_AD}));
}

TEST_F(MissionsScreensTest, AClickClaimsACompleteRowAndExplainsTheOthers) {
  // Only LEVEL_UP has a generator here. A claim on it brings a new mission, while a claim on
  // either of the others leaves the record claimed.
  Configs().missions.data = {{Row(MissionId::LEVEL_UP, 10, 7)}};
  Configs().missions.OnEnableRoutine();
  Start();
  UIMain::ToggleMissions(true);
  LevelUp(2);
  // Two rewarded ads meet the WATCH_AD target of 2, so two rows are complete and KILL_ENEMY stays
  // at 0.
  for (int i = 0; i < 2; ++i) {
    publisher::AdsManager::e_onAdShown.Raise(publisher::AdInfo("r_boost", publisher::EAdType::REWARDED, true, "watched"));
  }
  // The checks are relative to this balance: the first claim adds 5, the second brings the total
  // to 10, and the later clicks must add nothing.
  const mpz_class hardBefore = MainGameMode::GetBigNumAmount("HARD");

  Click(MissionId::LEVEL_UP);
  EXPECT_EQ(MainGameMode::GetBigNumAmount("HARD"), hardBefore + 5);
  const UIMissionEntry* level = Entry(MissionId::LEVEL_UP);
  EXPECT_EQ(level->State(), EState::ACTIVE);
  EXPECT_EQ(level->m_progressText->Text(), "0/40") << "regenerated: 2^2 x 10";
  // The level label is the number of claims plus one, so a single claim shows 2. The new reward of
  // 14 is the table's 7 times that level.
  EXPECT_EQ(level->m_level->Text(), "2");
  EXPECT_EQ(level->m_reward->Text(), "<sprite name=BIGNUM_HARD>14");

  Click(MissionId::WATCH_AD);  // no generator: paid, then stays claimed
  EXPECT_EQ(MainGameMode::GetBigNumAmount("HARD"), hardBefore + 10);
  EXPECT_EQ(Entry(MissionId::WATCH_AD)->State(), EState::REWARD_CLAIMED);
  // The second click on the claimed row and the click on the unfinished one pay nothing. Each
  // shows a message, and the toasts are expected in the order of the clicks.
  Click(MissionId::WATCH_AD);
  Click(MissionId::KILL_ENEMY);
  EXPECT_EQ(MainGameMode::GetBigNumAmount("HARD"), hardBefore + 10);
  Frames(2);
  EXPECT_THAT(ToastTexts(), ::testing::ElementsAre("SID_MISSIONS_NEW_WILL_BE_AVAILABLE", "SID_MISSIONS_COMPLETE_MISSIONS_TASK"));
}

TEST_F(MissionsScreensTest, ANewSetRebuildsTheRowsWhileOpenAndOnlyAddsToThemWhileClosed) {
  // Two generators limit the set: eight missions are asked for below, but only these two ids can
  // be drawn.
  Configs().missions.data = {{Row(MissionId::LEVEL_UP, 10, 7), Row(MissionId::MERGE_EQUIPMENT, 10, 7)}};
  Configs().missions.OnEnableRoutine();
  Start();
  // Opening once makes the three initial rows, and closing stops the panel from hearing about the
  // next set.
  UIMain::ToggleMissions(true);
  UIMain::ToggleMissions(false);
  ASSERT_TRUE(m_missions->GenerateNewMissions(8, 86400.0f));
  UIMain::ToggleMissions(true);
  EXPECT_EQ(RowIds(), (std::vector<std::string>{MissionId::KILL_ENEMY, MissionId::LEVEL_UP, MissionId::WATCH_AD,
                                                MissionId::MERGE_EQUIPMENT}))
      << "rows of ids that left stay; the new id is appended";

  // Open: the old rows go and one row a mission of the new set is made, in drawing order.
  ASSERT_TRUE(m_missions->GenerateNewMissions(8, 86400.0f));
  std::vector<std::string> drawn;
  for (const auto& mission : *m_missions->GetActiveMissions()) drawn.push_back(mission->id);
  // The draw order is not fixed, so only the ids are checked here. The rows are then compared with
  // the order that was really drawn.
  EXPECT_THAT(drawn, ::testing::UnorderedElementsAre(MissionId::LEVEL_UP, MissionId::MERGE_EQUIPMENT));
  EXPECT_EQ(RowIds(), drawn);
  Frame();
  EXPECT_EQ(ShownOrder(), drawn);
}

TEST_F(MissionsScreensTest, TheRefreshButtonReplacesTheSetAndTheLabelShowsTheTimeComputedThen) {
  Start();
  UIMain::ToggleMissions(true);
  UIMissionsReset* reset = m_panel->Owner().GetComponentInChildren<UIMissionsReset>();
  ASSERT_NE(reset, nullptr);
  Frame();
  EXPECT_EQ(reset->m_timerText->Text(), "01:00:00:00");
  // An hour passes, and the frames after it give the label time to redraw. A running countdown
  // would show less than the full day.
  m_clock.AdvanceSeconds(3600.0);
  Frames(70);
  EXPECT_EQ(reset->m_timerText->Text(), "01:00:00:00") << "the controller does not count the time down";

  reset->m_refreshButton->Click();
  // The fixture's table has a row for every id in MissionId::ALL, which leaves enough generators
  // for a set of eight. The panel is open, so its rows are rebuilt during the click.
  EXPECT_EQ(m_missions->GetActiveMissions()->size(), 8u);
  EXPECT_EQ(RowIds().size(), 8u);
  Frames(70);
  EXPECT_EQ(reset->m_timerText->Text(), "01:00:00:00");
}

}  // namespace
}  // namespace game
