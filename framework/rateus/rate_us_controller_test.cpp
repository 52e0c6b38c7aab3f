/*
 * Drives the controller through simulated frames with a manual clock, a scoped store and a
 * replaceable review service. The fixture registers the prompt template, sets the clock to 12:00
 * UTC on 1 March 2024 and creates one controller. Tests ask, press the prompt's buttons, then look
 * at the stored values, the prompts in the scene and the service's requests. Frames must run
 * between an ask and its prompt, and between an answer and the prompt's removal. Loops that store
 * answers begin each case with FreshStore, since an earlier answer would decide the next ask.
 */
#include "framework/rateus/rate_us_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/persistence/persistence.h"
#include "framework/rateus/last_show_text.h"
#include "framework/rateus/rate_us_prompt.h"
#include "framework/testing/stored_values_scope.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/clock/date_text.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/services/review/store_review.h"

namespace Ferrule {
namespace {

using Review = services::StoreReview;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Step handed to Frame and Frames: the 7 frames of AskAndSettle add up to 0.7, the 8 run after an
// answer to 0.8.
constexpr double kStep = 0.1;

// Fixes year and month to March 2024, so the cases differ only in day and time.
engine::DateTime Utc(int a_day, int a_hour, int a_minute, int a_second = 0) {
  return *engine::DateTime::FromParts(2024, 3, a_day, a_hour, a_minute, a_second, engine::DateKind::Utc);
}

// The game's side: asks from stage 10 on and notes which answers reached it.
class StageRateUs : public RateUsController {
 public:
  std::vector<std::string> answers;

  bool ShowRateUsCondition(int a_stage, bool, float) override { return a_stage > 9; }
  // Notes the call, then lets the base store the refusal and close the prompt. OnCloseClick is not
  // overridden, so a press on the close button leaves answers empty.
  void OnNoClick() override {
    answers.push_back("no");
    RateUsController::OnNoClick();
  }
};

class RateUsTest : public engine::testing::RuntimeTest {
 protected:
  // The members are built before this body runs, so the store, clock and review service are in
  // place when the controller is created.
  RateUsTest() {
    RegisterRateUsPromptTemplate();
    m_clock.SetUtcNow(Utc(1, 12, 0));
    m_controller = engine::SceneObject::Create("RateUs")->AddComponent<StageRateUs>();
  }

  // Asks at stage 10 and runs the frames that bring the prompt in and show it.
  void AskAndSettle(int a_stage = 10) {
    m_controller->ShowRateUs(a_stage, false, 0.0f);
    // One frame brings the prompt in and the others let its opening finish; after only 2 frames it
    // is still opening.
    Frames(7, kStep);
  }
  // The prompts that exist under the controller.
  std::vector<UIRateUs*> Prompts() const { return m_controller->Owner().GetComponentsInChildren<UIRateUs>(true); }
  // Null for several prompts as well as for none, so asserting on it also rules out a second
  // prompt.
  UIRateUs* OnlyPrompt() const {
    const std::vector<UIRateUs*> prompts = Prompts();
    return prompts.size() == 1 ? prompts.front() : nullptr;
  }
  static std::int32_t StoredResult() { return Persistence::GetEncrypted<std::int32_t>(RateUsController::RateUsResultSaveKey, 0); }
  static std::string StoredLastShow() { return Persistence::GetEncrypted<std::string>(RateUsController::RateUsLastShow, ""); }
  // An empty optional writes nothing, which lets a case leave either key absent.
  static void Store(std::optional<std::int32_t> a_result, std::optional<std::string> a_lastShow) {
    if (a_result) Persistence::SaveEncrypted(RateUsController::RateUsResultSaveKey, *a_result);
    if (a_lastShow) Persistence::SaveEncrypted(RateUsController::RateUsLastShow, *a_lastShow);
  }

  // Forgets every stored value, as a new install would.
  void FreshStore() {
    // The old scope ends before the new one begins, so the two never overlap.
    m_stored.reset();
    m_stored.emplace();
  }

  std::optional<testing::StoredValuesScope> m_stored{std::in_place};
  engine::ManualClock m_clock;
  // Declared after m_clock, so it is built later and destroyed earlier than the clock it installs;
  // m_scopedReview needs m_review built first in the same way.
  engine::ScopedClock m_scopedClock{m_clock};
  std::shared_ptr<Review> m_review = std::make_shared<Review>();
  services::ScopedStoreReview m_scopedReview{m_review};
  StageRateUs* m_controller = nullptr;
};

// A refusal at 12:00 UTC on 1 March; the asks come later. The stored time may be in the
// form written today or in the older default date-and-time text.
TEST_F(RateUsTest, TheStoredAnswerAndTheDelayDecideWhetherToAsk) {
  struct Case {
    const char* what;
    std::optional<std::int32_t> result;
    std::optional<std::string> lastShow;
    engine::DateTime askedAt;
    bool shows;
  };
  const std::string refusedIso = ToLastShowText(Utc(1, 12, 0));
  // The delay of 259200 seconds runs from 1 March 12:00 to 4 March 12:00: at 11:59:59 it is 259199
  // seconds and nothing shows, one second later it is reached and the prompt comes. A refusal
  // dated 20 March and asked about on 10 March is minus ten days old, so it shows nothing.
  const Case cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, Utc(1, 12, 0), true},
      {"a yes is final", 1, refusedIso, Utc(30, 12, 0), false},
      {"one minute short of three days", -1, refusedIso, Utc(4, 11, 59), false},
      {"one second short of three days", -1, refusedIso, Utc(4, 11, 59, 59), false},
      {"three days to the second", -1, refusedIso, Utc(4, 12, 0), true},
      {"older default text, short", -1, std::string("03/01/2024 12:00:00"), Utc(4, 11, 59), false},
      {"older default text, over", -1, std::string("03/01/2024 12:00:00"), Utc(4, 12, 0), true},
      {"12-hour default text, short", -1, std::string("3/1/2024 12:00:00 PM"), Utc(4, 11, 59), false},
      {"12-hour default text, over", -1, std::string("3/1/2024 12:00:00 PM"), Utc(4, 12, 0), true},
      {"a refusal without a time", -1, std::nullopt, Utc(1, 12, 0), true},
      {"an unreadable time", -1, std::string("next tuesday"), Utc(1, 12, 0), true},
      {"a time ahead of the clock", -1, ToLastShowText(Utc(20, 12, 0)), Utc(10, 12, 0), false},
      {"an unknown answer", 2, std::nullopt, Utc(1, 12, 0), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    FreshStore();
    Store(test.result, test.lastShow);
    m_clock.SetUtcNow(test.askedAt);
    // Each case gets its own controller, so UIRateUsInstance starts empty and can only be set by
    // this ask.
    StageRateUs* controller = engine::SceneObject::Create("RateUs")->AddComponent<StageRateUs>();
    controller->ShowRateUs(10, false, 0.0f);
    // One frame is enough here, as only the prompt's arrival is checked and not its opening.
    Frame(kStep);
    EXPECT_EQ(static_cast<bool>(controller->UIRateUsInstance), test.shows);
    engine::Destroy(&controller->Owner());
    Frame(kStep);
  }
}

TEST_F(RateUsTest, TheGamesConditionComesFirst) {
  // With nothing stored, the answer and the delay would both allow a prompt, so its absence at
  // stage 9 comes from the condition a_stage > 9 alone.
  m_controller->ShowRateUs(9, true, 1.0f);
  Frames(2, kStep);
  EXPECT_THAT(Prompts(), IsEmpty());
  AskAndSettle(10);
  ASSERT_TRUE(OnlyPrompt());
  EXPECT_TRUE(OnlyPrompt()->IsShown());
  EXPECT_EQ(m_controller->UIRateUsInstance.Get(), OnlyPrompt());
}

TEST_F(RateUsTest, RefusingStoresTheAnswerAndTheTimeAndDeletesThePrompt) {
  struct Case {
    const char* button;
    std::vector<std::string> answersSeen;  // by the game's override
  };
  for (const Case& test : {Case{"NoButton", {"no"}}, Case{"CloseButton", {}}}) {
    SCOPED_TRACE(test.button);
    FreshStore();
    m_controller->answers.clear();
    // The case before moved the clock to 2 March, so it is set back.
    m_clock.SetUtcNow(Utc(1, 12, 0));
    AskAndSettle();
    UIRateUs* prompt = OnlyPrompt();
    ASSERT_TRUE(prompt);
    // The Ref turns empty when the prompt is deleted, which the raw pointer could not tell at the
    // end of the case.
    const engine::Ref<UIRateUs> live(prompt);
    // The clock moves between the ask and the press, so the stored text must show the time of the
    // answer and not of the prompt.
    m_clock.SetUtcNow(Utc(2, 8, 30, 15));
    (test.button == std::string("NoButton") ? prompt->NoButton : prompt->CloseButton)->Click();
    EXPECT_EQ(StoredResult(), -1);
    EXPECT_EQ(StoredLastShow(), "2024-03-02T08:30:15.0000000Z");
    EXPECT_EQ(m_controller->answers, test.answersSeen);
    EXPECT_TRUE(prompt->IsClosing());
    EXPECT_EQ(prompt->NoButton->e_onClick.Count(), 0u) << "the answers are taken off";
    EXPECT_EQ(prompt->YesButton->e_onClick.Count(), 0u);
    EXPECT_TRUE(m_review->Requests().empty());
    Frames(8, kStep);
    EXPECT_FALSE(live) << "deleted once the close has run";
    EXPECT_FALSE(m_controller->UIRateUsInstance);
  }
}

TEST_F(RateUsTest, YesIsFinalAndStartsTheReviewFlow) {
  AskAndSettle();
  ASSERT_TRUE(OnlyPrompt());
  OnlyPrompt()->YesButton->Click();
  EXPECT_EQ(StoredResult(), 1);
  // A yes writes no refusal time; only StoreRefusal does.
  EXPECT_EQ(StoredLastShow(), "");
  Frames(8, kStep);
  EXPECT_THAT(Prompts(), IsEmpty());
  ASSERT_EQ(m_review->Requests().size(), 2u);
  EXPECT_EQ(m_review->Requests()[0].kind, Review::Request::Kind::RequestReviewFlow);
  EXPECT_EQ(m_review->Requests()[1].kind, Review::Request::Kind::LaunchReviewFlow);
  EXPECT_EQ(m_review->Requests()[1].errorCode, 0);
  EXPECT_THAT(m_log.Errors(), IsEmpty());

  // Without a refusal time the delay counts as over, so only the stored 1 can keep the prompt away
  // here.
  m_clock.SetUtcNow(Utc(30, 12, 0));
  AskAndSettle();
  EXPECT_THAT(Prompts(), IsEmpty());
}

TEST_F(RateUsTest, ReviewServiceErrorsAreLoggedAndTheYesStays) {
  struct Case {
    Review::Settings settings;
    std::size_t requests;
    std::string error;
  };
  // A failed request ends the routine after 1 call to the service; a failed launch follows a
  // request that succeeded, hence 2.
  const Case cases[] = {
      {{.requestErrorCode = 7}, 1, "The store's review flow could not be requested: error code 7."},
      {{.launchErrorCode = -1}, 2, "The store's review flow could not be launched: error code -1."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.error);
    FreshStore();
    auto review = std::make_shared<Review>(test.settings);
    // Takes the place of the fixture's service until this case ends.
    services::ScopedStoreReview installed(review);
    // ElementsAre expects exactly one error, so the one logged by the case before must go.
    m_log.Clear();
    AskAndSettle();
    ASSERT_TRUE(OnlyPrompt());
    OnlyPrompt()->YesButton->Click();
    Frames(8, kStep);
    EXPECT_EQ(review->Requests().size(), test.requests);
    EXPECT_THAT(m_log.Errors(), ElementsAre(test.error));
    EXPECT_EQ(StoredResult(), 1);
  }
}

// The spawn takes a frame; asks in the meantime, or while the prompt is up, make no second.
TEST_F(RateUsTest, OnePromptAtATime) {
  m_controller->ShowRateUs(10, false, 0.0f);
  // The first ask is still spawning, so m_spawning turns this one away.
  m_controller->ShowRateUs(12, false, 0.0f);
  EXPECT_TRUE(m_controller->IsSpawningPrompt());
  Frame(kStep);
  // The prompt has arrived and m_spawning is off again, so from here IsShown has to turn the asks
  // away, even during the opening.
  m_controller->ShowRateUs(13, false, 0.0f);
  Frames(6, kStep);
  m_controller->ShowRateUs(14, false, 0.0f);
  Frame(kStep);
  EXPECT_EQ(Prompts().size(), 1u);
  EXPECT_FALSE(m_controller->IsSpawningPrompt());

  // Once the last one is gone a later ask may show one again.
  m_controller->RateUsDelaySec = 0.0f;
  OnlyPrompt()->NoButton->Click();
  Frames(8, kStep);
  ASSERT_THAT(Prompts(), IsEmpty());
  AskAndSettle();
  EXPECT_EQ(Prompts().size(), 1u);
}

// The popup finishes its opening punch before it closes; the answer counts at once and the
// buttons are silent from then on.
TEST_F(RateUsTest, AnAnswerDuringTheOpeningPunchIsKeptAndClosesThePromptAfterIt) {
  m_controller->ShowRateUs(10, false, 0.0f);
  // Enough for the prompt to arrive, too few for its opening to finish.
  Frames(2, kStep);
  UIRateUs* prompt = OnlyPrompt();
  ASSERT_TRUE(prompt);
  ASSERT_TRUE(prompt->IsShowing());
  prompt->NoButton->Click();
  EXPECT_EQ(StoredResult(), -1);
  // The first answer took the listeners off, so this press reaches nobody; otherwise it would
  // replace the -1 with 1.
  prompt->YesButton->Click();
  EXPECT_EQ(StoredResult(), -1) << "the yes button no longer answers";
  // Close has been called but waits for the opening, which the next 5 frames complete.
  EXPECT_FALSE(prompt->IsClosing());
  Frames(5, kStep);
  EXPECT_TRUE(prompt->IsClosing());
  Frames(8, kStep);
  EXPECT_THAT(Prompts(), IsEmpty());
}

TEST_F(RateUsTest, ATemplateWithoutAPromptOrAFailedLoadShowsNothingAndBlocksNothing) {
  // This template loads but has a plain Panel, so the cast to UIRateUs fails; the second address
  // is not registered, so there the load itself fails.
  engine::Templates::Register("Assets/Test/NotAPrompt.prefab", [](engine::SceneObject& a_root) { a_root.AddComponent<Panel>(); });
  for (const char* address : {"Assets/Test/NotAPrompt.prefab", "Assets/Test/Missing.prefab"}) {
    SCOPED_TRACE(address);
    m_controller->UIInfoPanelRef = address;
    AskAndSettle();
    EXPECT_THAT(Prompts(), IsEmpty());
    EXPECT_FALSE(m_controller->UIRateUsInstance);
    EXPECT_FALSE(m_controller->IsSpawningPrompt());
    EXPECT_EQ(StoredResult(), 0);
  }
  // The same controller must still work after both failures: an m_spawning left on would give 0
  // prompts here.
  m_controller->UIInfoPanelRef = std::string(kRateUsPromptAddress);
  AskAndSettle();
  EXPECT_EQ(Prompts().size(), 1u);
}

TEST_F(RateUsTest, ThePromptGoesUnderItsParent) {
  engine::SceneObject* parent = engine::SceneObject::Create("PopupsRoot");
  m_controller->RateUsPanelParent = parent;
  AskAndSettle();
  // Prompts() searches below the controller and this prompt hangs under another object, so the
  // check goes through UIRateUsInstance.
  ASSERT_TRUE(m_controller->UIRateUsInstance);
  EXPECT_EQ(m_controller->UIRateUsInstance->Owner().Parent(), parent);
}

}  // namespace
}  // namespace Ferrule
