/*
 * Opens the leaderboard window on a real controller and the quick online services, and checks the
 * rows, styles and loading state that the player sees. Start builds the main UI and the mode,
 * connects the window to them and signs in with a given best stage; that number fixes the player's
 * rank and so decides whether the top ten are needed. Open then toggles the window as the game
 * does and runs frames until the answers are in. Some tests skip the services and hand the window
 * or a row its data directly.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/economy/board/board_templates.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "game/progression/leaderboard/ui/leaderboard_templates.h"
#include "game/progression/leaderboard/ui/ui_leaderboard.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_button.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_entry.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_set_name_part.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/text_field.h"
#include "platform/services/services.h"
#include "platform/services/testing/services_scope.h"

namespace game {
namespace {

using Ferrule::Item;
using services::Services;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Twenty other players with scores 240, 228, ..., 12: a best stage of 185 is rank 5, 170
// rank 6 and 50 rank 16.
class LeaderboardScreensTest : public testing::MainUiTest {
 protected:
  // The templates are registered before Start builds the window, which is made from them.
  LeaderboardScreensTest() {
    BoardTemplates::Register();
    RegisterLeaderboardTemplates();
  }

  // The window is attached to the main UI and the UI to the mode before play begins, because
  // ToggleLeaderboard is a static call that has to find the window through them. The sign-in goes
  // straight to the service and starts no fetch, so the first one comes when a test opens the
  // window or asks the controller.
  void Start(std::int32_t a_best) {
    services::ServicesSettings settings = services::testing::ServicesScope::Quick();
    settings.online.generatedRivals = 20;
    Services::Configure(settings);
    UIMain* ui = BuildMainUI();
    m_window = BuildLeaderboardWindow(ui->Owner());
    ui->m_leaderboard = InterfaceRef<IToggleScreen>(m_window.Get());
    BuildMode();
    m_mode->m_ui = InterfaceRef<IMainUI>(ui);
    engine::Destroy(m_fakes.leaderboard.Get(), true);
    m_board = engine::SceneObject::Create("Leaderboard", &m_mode->Owner())->AddComponent<LeaderboardController>();
    ASSERT_TRUE(RunUntilPlaying());
    MainGameMode::Add(Item(Type::STAGE_MAX, Id::COMMON, a_best));
    const engine::Task<void> init = Services::GamePlatform().Initialize({"production"});
    Settle([&] { return init.IsDone(); });
    const engine::Task<void> signIn = Services::SignIn().SignInAnonymously({.createAccount = true});
    Settle([&] { return signIn.IsDone(); });
    ASSERT_TRUE(Services::SignIn().IsSignedIn());
  }
  void Settle(const std::function<bool()>& a_done) {
    for (int i = 0; i < 100 && !a_done(); ++i) Run(0.1);
  }
  void Run(double a_seconds) {
    // Stops 1e-9 early because repeated additions of 0.1 fall slightly short of the exact sum,
    // which would otherwise cost an extra frame.
    for (double run = 0.0; run < a_seconds - 1e-9; run += 0.1) {
      m_clock.AdvanceSeconds(0.1);
      Frame(0.1);
    }
  }
  // Opens the window and waits for every quick answer.
  void Open() {
    UIMain::ToggleLeaderboard(true);
    Run(1.5);
  }
  bool Loading() const { return m_window->m_loader->ActiveSelf(); }
  std::vector<bool> TopRowsShown() const {
    std::vector<bool> shown;
    for (const UILeaderboardEntry* row : m_window->TopRows()) shown.push_back(row->Owner().ActiveSelf());
    return shown;
  }

  // Declared before its scope so that the scope, destroyed first, never outlives the clock it
  // installed.
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::Ref<UILeaderboard> m_window;
  engine::Ref<LeaderboardController> m_board;
};

// Rank 5 is the last one whose five neighbours above reach rank 0, so the window has all it needs
// from the range alone and creates no top rows.
TEST_F(LeaderboardScreensTest, SixthPlaceNeverWaitsForTheTopTen) {
  Start(185);
  Open();
  ASSERT_TRUE(m_board->MyEntry());
  EXPECT_EQ(m_board->MyEntry()->rank, 5);
  EXPECT_FALSE(Loading());
  EXPECT_TRUE(m_window->m_changeNameButton->Owner().ActiveSelf());
  EXPECT_TRUE(m_window->TopRows().empty());
  ASSERT_NE(m_window->MyRow(), nullptr);
  // Ranks count from 0 and places from 1, so rank 5 reads "6".
  EXPECT_EQ(m_window->MyRow()->m_placeText->Text(), "6");
  EXPECT_EQ(m_window->MyRow()->Style(), UILeaderboardEntry::kOwnStyle);
  EXPECT_THAT(m_window->m_lastUpdateText->Text(), ::testing::StartsWith(Ferrule::Locale::GetText("SID_LAST_UPDATED_AT") + ": "));
}

// The player at rank 6 sees ranks 1 to 11 as neighbours. The top ten are ranks 0 to 9, so only
// rank 0 adds anything and the nine rows of ranks 1 to 9 are hidden.
TEST_F(LeaderboardScreensTest, SeventhPlaceWaitsForTheTopTenAndHidesItsOverlap) {
  Start(170);
  Open();
  ASSERT_TRUE(m_board->MyEntry());
  EXPECT_EQ(m_board->MyEntry()->rank, 6);
  EXPECT_FALSE(Loading()) << "the top ten arrived";
  ASSERT_EQ(m_window->TopRows().size(), 10u);
  // Places 2 to 10 are among the neighbours already.
  EXPECT_THAT(TopRowsShown(), ::testing::ElementsAre(true, false, false, false, false, false, false, false, false, false));
  // Rank 0 is followed directly by rank 1, the first neighbour, so there is no gap to mark.
  EXPECT_FALSE(m_window->m_divider->ActiveSelf());
  // Top rows stand first, in rank order, and keep their medal styles.
  EXPECT_EQ(m_window->TopRows()[0]->Owner().SiblingIndex(), 0u);
  EXPECT_EQ(m_window->TopRows()[0]->Style(), 0);
  EXPECT_EQ(m_window->TopRows()[0]->m_placeText->Text(), "1");
  EXPECT_EQ(m_window->TopRows()[0]->m_stageText->Text(), Ferrule::Locale::GetText(Constants::SID::STAGE) + "\n240");
}

TEST_F(LeaderboardScreensTest, SeventhPlaceRenamesTheOwnRowThatIsShown) {
  Start(170);
  Open();
  UILeaderboardEntry* mine = m_window->MyRow();
  ASSERT_NE(mine, nullptr);
  // The top ten hold a hidden copy of the player's row; the neighbour row is the one seen.
  EXPECT_TRUE(mine->Owner().ActiveSelf());
  EXPECT_THAT(m_window->NeighbourRows(), ::testing::Contains(mine));
  m_window->OnPlayerNameSet("Zed#7");
  EXPECT_EQ(mine->m_playerName->Text(), "Zed#7");
}

// Rows are reused between results: the pointers taken from the first, longer result are still
// valid after the shorter one, and the surplus rows are only switched off.
TEST_F(LeaderboardScreensTest, AShorterResultHidesTheRowsItNoLongerFills) {
  Start(185);
  Open();
  const std::vector<UILeaderboardEntry*> rows = m_window->NeighbourRows();
  ASSERT_GT(rows.size(), 3u);
  auto entry = [](std::string a_id, std::int32_t a_rank) {
    services::LeaderboardEntry made;
    made.playerId = std::move(a_id);
    made.playerName = "P" + std::to_string(a_rank);
    made.rank = a_rank;
    made.score = 300.0 - a_rank;
    return made;
  };
  const std::string me = Services::SignIn().PlayerId();
  m_window->OnPlayerRangeUpdated({{entry("a", 0), entry(me, 1), entry("b", 2)}});
  for (std::size_t index = 0; index < rows.size(); ++index) {
    EXPECT_EQ(rows[index]->Owner().ActiveSelf(), index < 3) << index;
  }
  // The player's row is found by the player id in the new result, here the second entry, and not
  // by the row that was the player's before.
  EXPECT_EQ(m_window->MyRow(), rows[1]);

  // Without the player in the result no row is the player's, so a new name renames nobody.
  m_window->OnPlayerRangeUpdated({{entry("a", 0), entry("b", 1)}});
  EXPECT_EQ(m_window->MyRow(), nullptr);
  m_window->OnPlayerNameSet("Zed#7");
  for (const UILeaderboardEntry* row : m_window->NeighbourRows()) EXPECT_NE(row->m_playerName->Text(), "Zed#7");
}

// At rank 16 the neighbours start at rank 11, while the top ten end at rank 9. Rank 10 is in
// neither list, so the divider marks the gap, and nothing overlaps that would have to be hidden.
TEST_F(LeaderboardScreensTest, SeventeenthPlaceShowsTheDividerAfterTheTopTen) {
  Start(50);
  Open();
  ASSERT_TRUE(m_board->MyEntry());
  EXPECT_EQ(m_board->MyEntry()->rank, 16);
  EXPECT_TRUE(m_window->m_divider->ActiveSelf());
  EXPECT_EQ(m_window->m_divider->SiblingIndex(), static_cast<std::size_t>(UILeaderboard::kDividerIndex));
  EXPECT_THAT(TopRowsShown(), ::testing::Each(true));
}

// The style follows the rank for the first three places and is 3 from the fourth on; the own row
// has style 4 at any rank. The pattern is shown for the first three and for the own row, which is
// why rank 9 has it in the last case but rank 40 does not.
TEST_F(LeaderboardScreensTest, RowStylesFollowThePlaceAndTheOwnRowIsAlwaysStyleFour) {
  Start(185);
  Open();
  ASSERT_NE(m_window->MyRow(), nullptr);
  UILeaderboardEntry& row = *m_window->MyRow();
  struct Case {
    std::int32_t rank;
    bool isYou;
    std::int32_t style;
    const char* place;
    bool pattern;
  };
  const std::vector<Case> cases = {
      {0, false, 0, "1", true}, {1, false, 1, "2", true}, {2, false, 2, "3", true}, {3, false, 3, "4", false},
      {40, false, 3, "41", false}, {0, true, 4, "1", true}, {9, true, 4, "10", true},
  };
  for (const Case& c : cases) {
    row.UpdatePlaceVisual(c.rank, c.isYou);
    EXPECT_EQ(row.Style(), c.style) << c.rank;
    EXPECT_EQ(row.m_placeText->Text(), c.place);
    EXPECT_EQ(row.m_patternObject->ActiveSelf(), c.pattern) << c.rank;
    EXPECT_EQ(row.m_medalIcon->GetSprite(), nullptr) << "the template carries no medal sprites";
  }
}

TEST_F(LeaderboardScreensTest, NamesShowBeforeTheHashAndDrawWithoutRichText) {
  Start(185);
  Open();
  ASSERT_NE(m_window->MyRow(), nullptr);
  UILeaderboardEntry& row = *m_window->MyRow();
  // The part from the hash on is cut off, except in "#99", where nothing would be left to show.
  // Tags pass through unchanged, and since rich text is off they are drawn as plain characters.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Ann#1234", "Ann"}, {"#99", "#99"}, {"Bob", "Bob"}, {"<b>x</b>", "<b>x</b>"}};
  for (const auto& [stored, shown] : cases) {
    services::LeaderboardEntry entry;
    entry.playerId = "other";
    entry.playerName = stored;
    entry.rank = 3;
    row.Init(entry, false);
    EXPECT_EQ(row.m_playerName->Text(), shown);
  }
  EXPECT_FALSE(row.m_playerName->RichText());
}

TEST_F(LeaderboardScreensTest, ChangingTheNameTakesTwoCharactersOrMore) {
  Start(185);
  Open();
  ASSERT_NE(m_window->MyRow(), nullptr);
  m_window->m_changeNameButton->Click();
  UILeaderboardSetNamePart& part = *m_window->m_setNamePart;
  ASSERT_TRUE(part.Owner().ActiveSelf());
  EXPECT_FALSE(m_window->m_scrollPart->ActiveSelf());

  // One character is below the minimum, so the click neither closes the part nor sends anything;
  // the frames after it give a wrongly sent name time to arrive.
  part.m_inputField->SetText("Z");
  part.m_okButton->Click();
  Run(1.0);
  EXPECT_TRUE(part.Owner().ActiveSelf()) << "a one-character name does nothing";
  EXPECT_NE(Services::SignIn().PlayerName(), "Z");

  part.m_inputField->SetText("Zed#7");
  part.m_okButton->Click();
  EXPECT_FALSE(part.Owner().ActiveSelf());
  EXPECT_TRUE(m_window->m_scrollPart->ActiveSelf());
  // No frame has run since the click, so the row shows the typed name before the service has
  // answered. It includes "#7", which a row filled by Init would cut off.
  EXPECT_EQ(m_window->MyRow()->m_playerName->Text(), "Zed#7") << "shown at once, in full";
  Run(1.0);
  EXPECT_EQ(Services::SignIn().PlayerName(), "Zed#7");
}

// The sign-in fetches before the window ever subscribed, and the next fetch is two minutes
// off: a first opening shows that fetch, for a top-six player and for one who needs the top.
struct FirstOpeningCase {
  std::int32_t best;
  std::size_t topRows;
};

class LeaderboardFirstOpeningTest : public LeaderboardScreensTest, public ::testing::WithParamInterface<FirstOpeningCase> {};

TEST_P(LeaderboardFirstOpeningTest, ShowsWhatWasFetchedAtSignInWithoutWaitingForTheCooldown) {
  Start(GetParam().best);
  // Does the fetch that a sign-in through the auth service object would start. The window is still
  // closed, so it can learn the result only from LastRange and LastTopPage when it opens.
  m_board->TryUpdateLeaderboard();
  Run(1.5);
  ASSERT_TRUE(m_board->LastRange());
  const int fetches = Services::Leaderboards().PlayerRangeRequests();
  Open();
  EXPECT_FALSE(Loading());
  // The count was taken before opening, so equal numbers prove that the rows come from the stored
  // results.
  EXPECT_EQ(Services::Leaderboards().PlayerRangeRequests(), fetches) << "no fetch within the cooldown";
  EXPECT_EQ(m_window->NeighbourRows().size(), m_board->LastRange()->results.size());
  EXPECT_EQ(m_window->TopRows().size(), GetParam().topRows);
  ASSERT_NE(m_window->MyRow(), nullptr);
  EXPECT_TRUE(m_window->MyRow()->Owner().ActiveSelf());
}

// Best 185 gives rank 5, which needs no top rows; best 170 gives rank 6, the first rank that needs
// all ten.
INSTANTIATE_TEST_SUITE_P(Places, LeaderboardFirstOpeningTest,
                         ::testing::Values(FirstOpeningCase{185, 0u}, FirstOpeningCase{170, 10u}),
                         [](const ::testing::TestParamInfo<FirstOpeningCase>& a_info) {
                           // Test names may hold only letters, digits and underscores, so the best
                           // stage makes the suffix, as in Best185.
                           return "Best" + std::to_string(a_info.param.best);
                         });

// The network is cut after Start has signed in, so it is the fetch that fails and not the sign-in.
// The second opening needs no skipped time, because a failed fetch starts no cooldown.
TEST_F(LeaderboardScreensTest, WithoutNetworkTheFirstOpeningShowsTheIconAndALaterOneRetries) {
  Start(185);
  Services::Net().Settings().reachability = services::NetworkReachability::NotReachable;
  Open();
  EXPECT_FALSE(m_window->Initialized());
  EXPECT_TRUE(Loading());
  EXPECT_TRUE(m_window->m_noInternetIcon->ActiveSelf());
  // Without a first result there is no own row to rename, so the button for it stays hidden.
  EXPECT_FALSE(m_window->m_changeNameButton->Owner().ActiveSelf());
  UIMain::ToggleLeaderboard(false);

  Services::Net().Settings().reachability = services::NetworkReachability::ReachableViaLocalAreaNetwork;
  Open();
  EXPECT_TRUE(m_window->Initialized());
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(m_window->m_noInternetIcon->ActiveSelf());
  EXPECT_NE(m_window->MyRow(), nullptr);
}

TEST_F(LeaderboardScreensTest, AReopeningWithinTheCooldownShowsTheRowsWithoutAFetch) {
  Start(185);
  Open();
  // Read after the first opening, whose fetch started the cooldown. The second opening comes only
  // seconds later, well within the 120 s.
  const int fetches = Services::Leaderboards().PlayerRangeRequests();
  UIMain::ToggleLeaderboard(false);
  Open();
  EXPECT_EQ(Services::Leaderboards().PlayerRangeRequests(), fetches);
  EXPECT_FALSE(Loading());
}

// The best stage is 185 throughout, yet the first click opens nothing: the button goes by the
// current stage, the STAGE item, and not by the best one.
TEST_F(LeaderboardScreensTest, TheButtonOpensTheWindowFromTheTenthStage) {
  Start(185);
  UILeaderboardButton* button = BuildLeaderboardButton(m_ui->Owner(), 0.0f, 0.0f);
  // The test attaches its own bubble so that it can check that opening the window hides it.
  button->m_notificationBubble = engine::SceneObject::Create("Bubble", &button->Owner());
  MainGameMode::Add(Item(Type::STAGE, Id::COMMON, 8));  // stage 9 as shown
  button->Click();
  // Frames run before the check, so a window that opened with a delay would be noticed too.
  Run(0.2);
  EXPECT_FALSE(m_window->Owner().ActiveSelf());
  // Add raises the amount from 8 to 9, which is stage 10 as shown and the first that opens the
  // window. It does so within the click, as no frame runs before the check.
  MainGameMode::Add(Item(Type::STAGE, Id::COMMON, 1));  // stage 10 as shown
  button->Click();
  EXPECT_TRUE(m_window->Owner().ActiveSelf());
  EXPECT_FALSE(button->m_notificationBubble->ActiveSelf());
}

}  // namespace
}  // namespace game
