// The wasp bonus event: when the spawner sends the wasp (its delay, the daily ad cap, a
// running tutorial), which way the wasp flies, and what the popup grants.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/battle/wasp/ui_qte.h"
#include "game/battle/wasp/ui_qte_wasp.h"
#include "game/battle/wasp/ui_qte_wasp_popup.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
// The watch counter is an AD_WATCH item with this id. Tests write that item to use up or reset the
// cap, and the popup's button is given the same id.
constexpr char kCap[] = "r_qte_wasp";

// The spawner, noting at which of its ticks an attempt was made and whether the wasp flew.
class CountingQTE : public UIQTE {
 public:
  int m_ticks = 0;
  std::vector<int> m_attempts;
  std::vector<int> m_flights;
  // Runs inside a tick ahead of the base routine, so an item changed here is already seen by that
  // same tick.
  std::function<void(int)> m_beforeTick;

 protected:
  // An attempt is read from its trace: the base tick takes the elapsed time from a nonzero value
  // back to exactly 0. Requiring a nonzero value before it keeps the first tick, which starts at
  // 0, from being taken for an attempt.
  void TickRoutine() override {
    ++m_ticks;
    if (m_beforeTick) m_beforeTick(m_ticks);
    // A flight lasts 2 seconds, so the wasp would still be active on the tick after takeoff.
    // Hiding it first means that an active wasp after the base tick was launched by this very
    // tick: a takeoff at 60 is not noted again at 61.
    if (UIQTEWasp* wasp = m_wasp.Get()) wasp->Owner().SetActive(false);
    const float before = ElapsedSinceLastSpawn();
    UIQTE::TickRoutine();
    if (ElapsedSinceLastSpawn() == 0.0f && before != 0.0f) m_attempts.push_back(m_ticks);
    if (m_wasp && m_wasp->Owner().ActiveSelf()) m_flights.push_back(m_ticks);
  }
};

class WaspEventTest : public testing::MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // Play must have started before items are set, since SetItem reads and writes them through
    // MainGameMode.
    ASSERT_NE(StartPlaying(), nullptr);
    BuildMainUI();
    SetItem(Type::HINT, "0", 0);  // a new player starts in the first tutorial; this one is past it
    m_wasp = MakeWasp();
  }

  UIQTEWasp* MakeWasp() {
    engine::SceneObject* screen = engine::SceneObject::Create("Screen");
    m_left = engine::SceneObject::Create("Left", screen);
    m_right = engine::SceneObject::Create("Right", screen);
    // Both points of a side share their x and differ only in y, so whichever point is drawn, the
    // tests know the x where a flight starts and ends.
    for (float y : {100.0f, 200.0f}) {
      engine::SceneObject::Create("L", m_left)->GetTransform().SetPosition({-500.0f, y, 0.0f});
      engine::SceneObject::Create("R", m_right)->GetTransform().SetPosition({500.0f, y, 0.0f});
    }
    engine::SceneObject* object = engine::SceneObject::Create("Wasp", screen);
    object->AddComponent<engine::Button>();
    UIQTEWasp* wasp = object->AddComponent<UIQTEWasp>();
    wasp->m_leftPositionsParent = m_left;
    wasp->m_rightPositionsParents = m_right;
    // Two seconds put the wasp halfway after one frame of 1.0 and at its end after the second.
    wasp->m_duration = 2.0f;
    wasp->m_reward = Ferrule::Item("CHEST", "GOLD", 3);
    // Starts hidden, so an active wasp in a test means that a flight has begun.
    object->SetActive(false);
    return wasp;
  }
  CountingQTE* MakeSpawner() {
    engine::SceneObject* object = engine::SceneObject::Create("QTE");
    CountingQTE* qte = object->AddComponent<CountingQTE>();
    qte->m_wasp = m_wasp;
    return qte;
  }
  void Seconds(int a_count) {
    for (int i = 0; i < a_count; ++i) Frame(1.0);
  }
  // The object stays inactive while it is put together. The popup arms m_getButton when it wakes,
  // so the button and the other references have to be set by then.
  UIQTEWaspPopup* MakePopup() {
    engine::SceneObject* object = engine::SceneObject::Create("WaspPopup");
    object->SetActive(false);
    UIQTEWaspPopup* popup = object->AddComponent<UIQTEWaspPopup>();
    popup->m_sku = Constants::InApps::ADS_FREE_BUNDLE;
    popup->m_rewardText = engine::SceneObject::Create("Reward", object)->AddComponent<engine::Label>();
    engine::SceneObject* get = engine::SceneObject::Create("Get", object);
    get->AddComponent<engine::Button>();
    UIAdButton* button = get->AddComponent<UIAdButton>();
    button->m_capId = kCap;
    popup->m_getButton = button;
    popup->m_adsFreeOfferPart = engine::SceneObject::Create("AdsFreeOffer", object);
    // The tests open and close the popup through UIMain::ToggleQTEWaspPopup, which needs it
    // registered on the main UI.
    m_ui->m_qteWaspPopup = InterfaceRef<IItemPopup>(popup);
    return popup;
  }
  static std::int32_t Chests() { return MainGameMode::GetItemAmount("CHEST", "GOLD"); }
  static void SetItem(const char* a_type, const std::string& a_id, std::int32_t a_amount) {
    // Add takes a change, not a total, so the difference to the stored amount is passed: going
    // from 10 to 0 adds -10.
    MainGameMode::Add(Ferrule::Item(a_type, a_id, a_amount - MainGameMode::GetItemAmount(a_type, a_id)), true);
  }

  UIQTEWasp* m_wasp = nullptr;
  engine::SceneObject* m_left = nullptr;
  engine::SceneObject* m_right = nullptr;
};

TEST_F(WaspEventTest, TheWaspTakesOffEverySixtyTicks) {
  CountingQTE* qte = MakeSpawner();
  // Five seconds beyond the third attempt leave room for a late first tick, while a fourth attempt
  // at 240 stays out of reach.
  Seconds(185);
  ASSERT_GE(qte->m_ticks, 180);
  EXPECT_EQ(qte->m_attempts, (std::vector<int>{60, 120, 180}));
  EXPECT_EQ(qte->m_flights, qte->m_attempts);
}

TEST_F(WaspEventTest, AUsedUpCapHoldsTheWaspUntilTheFirstTickAfterTheWatchesAreReset) {
  // The watches are stored before the spawner exists, so the cap holds from its first tick.
  SetItem(Type::AD_WATCH, kCap, 10);
  CountingQTE* qte = MakeSpawner();
  qte->m_beforeTick = [](int a_tick) {
    if (a_tick == 90) SetItem(Type::AD_WATCH, kCap, 0);  // the daily reset
  };
  Seconds(95);
  EXPECT_GT(qte->ElapsedSinceLastSpawn(), 0.0f);
  // Nothing is noted at 60 because a used-up cap does not reset the elapsed time. The wasp is
  // therefore overdue when tick 90 finds the counter at 0, and it flies at once instead of waiting
  // for 120.
  EXPECT_EQ(qte->m_attempts, (std::vector<int>{90}));
  EXPECT_EQ(qte->m_flights, (std::vector<int>{90}));
}

TEST_F(WaspEventTest, ARunningTutorialSpendsTheAttemptAndLogsIt) {
  SetItem(Type::HINT, "3", 1);
  CountingQTE* qte = MakeSpawner();
  qte->m_beforeTick = [](int a_tick) {
    // Ends the tutorial one tick after the attempt at 60, so a spawner that merely postponed the
    // wasp would send it at 61.
    if (a_tick == 61) SetItem(Type::HINT, "3", 0);
  };
  Seconds(125);
  // Unlike the ad cap, a tutorial uses the attempt up: the time restarts at 60 and the next try
  // comes at 120.
  EXPECT_EQ(qte->m_attempts, (std::vector<int>{60, 120}));
  EXPECT_EQ(qte->m_flights, (std::vector<int>{120})) << "no wasp while the tutorial ran";
  const std::vector<std::string> errors = m_log.Errors();
  // Exactly one message, because the tutorial is met at the attempt and not on every tick while it
  // runs.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "There is hint is in progress... Skip spawning for now..."), 1);
}

TEST_F(WaspEventTest, TheDrawChoosesTheSideAndTheFacing) {
  // Rolls 5 and 6 are the two sides of the boundary: up to 5 the wasp flies from right to left at
  // scale 1, from 6 on it flies from left to right, mirrored by scale -1.
  const struct {
    int roll;
    float startX;
    float endX;
    float scaleX;
  } cases[] = {
      {0, 500.0f, -500.0f, 1.0f},
      {5, 500.0f, -500.0f, 1.0f},
      {6, -500.0f, 500.0f, -1.0f},
      {9, -500.0f, 500.0f, -1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    m_wasp->BeginPlay(c.roll);
    EXPECT_TRUE(m_wasp->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(m_wasp->GetTransform().LocalScale().x, c.scaleX);
    EXPECT_FLOAT_EQ(m_wasp->GetTransform().Position().x, c.startX);
    Frame(1.0);
    // Halfway between 500 and -500 is 0, with a tolerance of 1.
    EXPECT_NEAR(m_wasp->GetTransform().Position().x, (c.startX + c.endX) * 0.5f, 1.0f) << "a linear move";
    Frame(1.0);
    // One more frame gives the finished move time to hide the wasp before it is checked.
    Frame();
    EXPECT_FALSE(m_wasp->Owner().ActiveSelf()) << "hidden once it arrives";
    EXPECT_FLOAT_EQ(m_wasp->GetTransform().Position().x, c.endX);
  }
}

TEST_F(WaspEventTest, WithoutPointsOnASideNoFlightStarts) {
  while (m_left->ChildCount() > 0) engine::Destroy(m_left->Child(0), true);
  // Roll 0 starts on the right and flies left, so here it is the side of arrival that has no
  // points.
  m_wasp->BeginPlay(0);
  EXPECT_FALSE(m_wasp->Owner().ActiveSelf());
}

TEST_F(WaspEventTest, ATapOpensThePopupAndOnlyASuccessfulAdGrantsTheReward) {
  UIQTEWaspPopup* popup = MakePopup();
  m_wasp->BeginPlay(0);
  m_wasp->Click();
  EXPECT_FALSE(m_wasp->Owner().ActiveSelf());
  ASSERT_TRUE(popup->Owner().ActiveSelf());
  EXPECT_EQ(popup->m_rewardText->Text(), "+3<sprite name=CHEST_GOLD>");
  // The placement passed when the button was armed has to be the same text as the cap id.
  EXPECT_EQ(popup->m_getButton->m_adPlacement, kCap);

  popup->OnAdResult(false);
  EXPECT_EQ(Chests(), 0);
  EXPECT_TRUE(popup->Owner().ActiveSelf()) << "a failed ad leaves it open";

  m_wasp->m_reward.amount = 5;  // the popup keeps its own copy
  // The grant must be 3, the amount at opening, though the wasp's own reward now says 5.
  popup->OnAdResult(true);
  EXPECT_EQ(Chests(), 3);
  Frame();
  EXPECT_FALSE(popup->Owner().ActiveSelf());

  // Reopened with the changed reward of 5, so a grant made by closing would show as 8 chests
  // instead of 3.
  UIMain::ToggleQTEWaspPopup(true, &m_wasp->m_reward);
  popup->OnCloseClick();
  Frame();
  EXPECT_FALSE(popup->Owner().ActiveSelf());
  EXPECT_EQ(Chests(), 3) << "closing grants nothing";
}

TEST_F(WaspEventTest, TheAdsFreeOfferShowsUntilAdsFreePlayIsOwned) {
  UIQTEWaspPopup* popup = MakePopup();
  UIMain::ToggleQTEWaspPopup(true, &m_wasp->m_reward);
  EXPECT_TRUE(popup->m_adsFreeOfferPart->ActiveSelf());

  // Ownership is stored before the offer completes, because the popup reads it again while
  // handling the purchase result.
  SetItem(Type::INAPP, Constants::Item::Id::ADS_FREE, 1);
  OfferCompletion::Complete(Constants::InApps::ADS_FREE_BUNDLE, true);
  Frame();
  EXPECT_FALSE(popup->m_adsFreeOfferPart->ActiveSelf());
  EXPECT_FALSE(popup->Owner().ActiveSelf()) << "closes once its offer is taken";

  UIMain::ToggleQTEWaspPopup(true, &m_wasp->m_reward);
  // On this opening no purchase result arrives; the part is hidden by the refresh that runs on
  // enable.
  EXPECT_FALSE(popup->m_adsFreeOfferPart->ActiveSelf());
  // With ads-free play the get button grants at once, and the popup closes.
  popup->m_getButton->Click();
  Frame();
  EXPECT_EQ(Chests(), 3);
  EXPECT_FALSE(popup->Owner().ActiveSelf());
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, kCap), 1) << "the wasp's cap counts the watch";
}

}  // namespace
}  // namespace game
