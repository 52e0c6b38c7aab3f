/*
 * The tests run real bubbles against a playing main mode, with the forge, partners and idle drop
 * replaced by fakes whose answers are set here. A bubble is made on a new button, a store or a
 * fake is changed, and the activity of the badge object tells whether it shows. Setting a field of
 * a fake raises no event, so a trigger has to follow before a bubble looks again. Stores and fakes
 * last for a whole test, so later table rows build on what earlier ones left.
 */
#include "game/progression/bubbles/economy_bubbles.h"
#include "game/progression/bubbles/progression_bubbles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/core/constants/constants.h"
#include "game/core/interfaces/notification_sources.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/progression/bubbles/notification_bubble_view.h"
#include "game/progression/rewards/local_dates.h"
#include "platform/engine/prefs/prefs.h"

namespace game {
namespace {

using Ferrule::BigNum;
using Ferrule::Item;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// A forge that tells what waits for sale and compares by level against what it was told is
// worn, as the forge controller does.
class SaleForge : public testing::FakeForgeController, public IForgeSaleState {
 public:
  // Empty means that nothing waits at the forge.
  std::optional<Item> m_forSale;
  std::map<std::string, std::int32_t> m_wornLevels;

  std::optional<Item> ItemForSale() const override { return m_forSale; }
  std::int32_t Compare(const Item& a_item) const override {
    // A kind missing from the map counts as not worn, so any piece beats it. With 5 worn, a 6
    // gives 1, a 5 gives 0 and a 4 gives -1.
    const auto worn = m_wornLevels.find(a_item.id);
    if (worn == m_wornLevels.end() || a_item.amount > worn->second) return 1;
    return a_item.amount == worn->second ? 0 : -1;
  }
};

// Partners whose every next step costs 5 PARTNER_2.
class PricedPartners : public testing::FakePartnersController, public IPartnerCosts {
 public:
  // The partner's data is ignored, so the price is the same for each partner and level: 4
  // PARTNER_2 fall short and 5 are enough.
  Item GetCost(const PartnerData* /*a_data*/) const override { return Item(Type::BIGNUM, Id::PARTNER_2, 5); }
};

class ReadyIdleDrop : public testing::FakeIdleDropController, public IIdleDropRewardState {
 public:
  bool m_ready = false;
  bool CanCollectReward() const override { return m_ready; }
};

class NotificationBubblesTest : public testing::TimedPlayTest {
 public:
  // The order matters: the fakes to replace exist once BuildMode has run, and the replacements
  // must stand before play begins. A failed assertion leaves this helper alone; the calling test
  // goes on with the failure recorded.
  void StartPlaying() {
    BuildMode();
    m_forge = ReplaceFake<SaleForge>(m_fakes.forge.Get());
    m_partners = ReplaceFake<PricedPartners>(m_fakes.partners.Get());
    m_idleDrop = ReplaceFake<ReadyIdleDrop>(m_fakes.idleDrop.Get());
    ASSERT_TRUE(RunUntilPlaying());
  }
  // Each call makes a button of its own, so bubbles in one test do not share a badge. Destroying
  // the bubble's owner removes the badge, not the button.
  template <class Bubble>
  Bubble* Make() {
    engine::SceneObject* button = engine::SceneObject::Create("Button");
    return AttachNotificationBubble<Bubble>(*button);
  }
  // A bubble hides by switching off the object it sits on, so the owner's own flag is the answer,
  // whatever its parents do.
  static bool Shown(const UINotificationBubble* a_bubble) { return a_bubble->Owner().ActiveSelf(); }
  static void Add(const Item& a_item) { MainGameMode::Add(a_item, true); }
  static void Add(const char* a_bigNum, long a_amount) { MainGameMode::Add(BigNum(a_bigNum, a_amount), true); }
  // Takes away all of a stored entry (a new game starts with some SOFT, PARTS and a partner).
  static void Clear(const char* a_type, const char* a_id) {
    // The item is copied before the removal, because the pointer leads to the stored entry that is
    // being changed. A missing entry is left alone.
    if (const Item* stored = MainGameMode::Get(a_type, a_id)) MainGameMode::Remove(Item(*stored), true);
  }
  // Takes the whole stored amount, so that a case can then add an exact sum from zero.
  static void Clear(const char* a_bigNum) { MainGameMode::Remove(MainGameMode::Get(a_bigNum)); }

  engine::Ref<SaleForge> m_forge;
  engine::Ref<PricedPartners> m_partners;
  engine::Ref<ReadyIdleDrop> m_idleDrop;
};

TEST_F(NotificationBubblesTest, ABubbleShowsItsStateWhenPlayBeginsOrAtOnceWhenMadeLater) {
  // StartPlaying is not used here, as it would begin play before the first bubble could be made.
  BuildMode();
  UINotificationBubble_Upgrades* early = Make<UINotificationBubble_Upgrades>();
  EXPECT_TRUE(Shown(early)) << "before play it keeps the activity it was built with";
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_FALSE(Shown(early)) << "no points when play begins";

  Add(Id::UPGRADE, 1);
  EXPECT_TRUE(Shown(early)) << "a hidden bubble still hears its triggers";
  UINotificationBubble_Upgrades* late = Make<UINotificationBubble_Upgrades>();
  EXPECT_TRUE(Shown(late));

  // The frame lets the destruction finish before the point is removed below; late must not be used
  // from here on.
  engine::Destroy(&late->Owner());
  Frame();
  MainGameMode::Remove(BigNum(Id::UPGRADE, 1));  // a destroyed bubble is no longer called
  // The removal took the only point, 1 - 1 = 0, and the surviving bubble heard it.
  EXPECT_FALSE(Shown(early));
}

// Each case: the bubble, what is stored before it is made, and a change that its trigger
// hears and that turns it around.
struct ConditionCase {
  const char* name;
  std::function<UINotificationBubble*(NotificationBubblesTest&)> make;
  // Runs before the bubble exists, so its effects are read by the bubble's first state and not
  // heard as triggers.
  std::function<void()> before;
  bool shownBefore;
  std::function<void()> change;
  // Equals shownBefore in two cases, which check that a change does not bring the badge up.
  bool shownAfter;
};

// The cases run in order on the same stores and can't be shuffled freely. The first pet case
// leaves 5 PET_UP, which the second takes away; the first raid case leaves its stages and 5
// KEY_SOFT, and the second adds 2 stages and removes those keys.
TEST_F(NotificationBubblesTest, EachBubbleFollowsItsConditionOnItsTriggers) {
  StartPlaying();
  // A boost's amount is its seconds, so adding 60 starts it and removing 60 ends it.
  auto boost = [](const char* a_id, std::int32_t a_seconds) { return Item(Type::BOOST, a_id, a_seconds); };
  // The price cases stop one short and let the change add the last unit: SOFT 17 + 1 = 18, HARD 31
  // + 1 = 32, PARTNER_2 and PET_UP 4 + 1 = 5. The makers are generic lambdas, so t has a dependent
  // type and the call of Make needs the template keyword.
  const ConditionCase cases[] = {
      {"guns: SOFT reaches the price of the fourth gun (18)", [](auto& t) { return t.template Make<UINotificationBubble_Axes>(); },
       [] { Clear(Id::SOFT); Add(Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 3)); Add(Id::SOFT, 17); }, false, [] { Add(Id::SOFT, 1); }, true},
      {"boosts: every non-special boost running hides it; one ending shows it",
       [](auto& t) { return t.template Make<UINotificationBubble_Boosts>(); },
       [boost] { for (const char* id : {"DAMAGE", "SOFT", "XP"}) Add(boost(id, 60)); }, false,
       [] { MainGameMode::Remove(Item(Type::BOOST, "SOFT", 60), true); }, true},
      {"forge: one PARTS pays a forge", [](auto& t) { return t.template Make<UINotificationBubble_Equipment>(); }, [] { Clear(Id::PARTS); }, false,
       [] { Add(Id::PARTS, 1); }, true},
      {"forge level: HARD reaches the level-1 price (32)", [](auto& t) { return t.template Make<UINotificationBubble_ForgeUpgrade>(); },
       [] { Add(Item(Type::FORGE, Id::LEVEL, 1)); Add(Id::HARD, 31); }, false, [] { Add(Id::HARD, 1); }, true},
      {"partners: a change of PARTNER_2 is heard (the first partner is owned from the start)", [](auto& t) { return t.template Make<UINotificationBubble_Partners>(); },
       [] { Add(Id::PARTNER_2, 4); }, false, [] { Add(Id::PARTNER_2, 1); }, true},
      {"partners: no owned partner, no bubble", [](auto& t) { return t.template Make<UINotificationBubble_Partners>(); },
       [] { Clear(Type::PARTNER, "1"); }, false, [] { Add(Id::PARTNER_3, 10); }, false},
      {"pet: PET_UP reaches the next level's price (5)", [](auto& t) { return t.template Make<UINotificationBubble_Pet>(); },
       [] { Add(Id::PET_UP, 4); }, false, [] { Add(Id::PET_UP, 1); }, true},
      {"pet: a skill whose cooldown ran out", [](auto& t) { return t.template Make<UINotificationBubble_Pet>(); },
       [] { MainGameMode::Remove(BigNum(Id::PET_UP, 5)); Add(Item(Type::PET_SKILL_COOLDOWN, "0", 3)); }, false,
       [] { MainGameMode::Remove(Item(Type::PET_SKILL_COOLDOWN, "0", 3), false); }, true},
      {"raids: below the unlock stage keys do nothing", [](auto& t) { return t.template Make<UINotificationBubble_Raid>(); },
       [] { Add(Item(Type::STAGE, Id::COMMON, 98)); }, false, [] { Add(Id::KEY_SOFT, 5); }, false},
      {"raids: at the unlock stage a key opens a raid", [](auto& t) { return t.template Make<UINotificationBubble_Raid>(); },
       [] { Add(Item(Type::STAGE, Id::COMMON, 2)); MainGameMode::Remove(BigNum(Id::KEY_SOFT, 5)); }, false,
       [] { Add(Id::KEY_XP, 1); }, true},
      {"upgrades: a point buys the first damage level", [](auto& t) { return t.template Make<UINotificationBubble_Upgrades>(); },
       [] {}, false, [] { Add(Id::UPGRADE, 1); }, true},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    UINotificationBubble* bubble = c.make(*this);
    EXPECT_EQ(Shown(bubble), c.shownBefore);
    c.change();
    EXPECT_EQ(Shown(bubble), c.shownAfter);
    // Without this the bubble would still be listening while the next case sets up its stores.
    engine::Destroy(&bubble->Owner());
    Frame();
  }
}

TEST_F(NotificationBubblesTest, TheNewForgedItemBubbleShowsOnlyForAPieceThatBeatsTheWornOne) {
  StartPlaying();
  auto* bubble = Make<UINotificationBubble_ForgeNewItem>();
  EXPECT_FALSE(Shown(bubble)) << "nothing for sale";
  // Set before any piece waits, so the first step compares 5 with 5 and gets 0.
  m_forge->m_wornLevels["FORGE_2"] = 5;
  struct Step {
    const char* name;
    std::optional<Item> forSale;
    // Raised on the fake controller, while the bubble listens to GameWideEvents, so the steps also
    // cover the passing on of these events.
    std::function<void(SaleForge&)> raise;
    bool shown;
  };
  const Item equal(Type::EQUIPMENT, "FORGE_2", 5);
  const Item higher(Type::EQUIPMENT, "FORGE_2", 6);
  // One bubble goes through all the steps. In the fourth nothing waits any more, yet the badge
  // stays up, because a PARTS change makes it read nothing again; the next forge event corrects
  // it.
  const Step steps[] = {
      {"a forged piece equal to the worn one", equal, [&](SaleForge& f) { f.e_onForgeItem.Raise(equal); }, false},
      {"sold", std::nullopt, [](SaleForge& f) { f.e_onForgeSellItem.Raise(BigNum(Id::SOFT, 3)); }, false},
      {"a higher one", higher, [&](SaleForge& f) { f.e_onForgeItem.Raise(higher); }, true},
      {"the stores change: not a trigger", std::nullopt, [](SaleForge&) { Add(Id::PARTS, 3); }, true},
      {"equipped: the displaced piece for sale is lower", equal,
       [&](SaleForge& f) {
         // The worn level goes up before the event, since the bubble compares while the event is
         // being raised: 5 for sale against 6 worn gives -1.
         f.m_wornLevels["FORGE_2"] = 6;
         f.e_onForgeEquipItem.Raise(higher, &equal);
       },
       false},
      {"a piece of a kind not worn at all", Item(Type::EQUIPMENT, "FORGE_4", 1),
       [](SaleForge& f) { f.e_onForgeItem.Raise(Item(Type::EQUIPMENT, "FORGE_4", 1)); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // What waits is set before the event; the other way round the bubble would judge the piece of
    // the step before.
    m_forge->m_forSale = step.forSale;
    step.raise(*m_forge);
    EXPECT_EQ(Shown(bubble), step.shown);
  }
}

TEST_F(NotificationBubblesTest, TheShopBubbleReadsTheDailyDatesAndTheWeeklyFreeEntries) {
  StartPlaying();
  const engine::DateTime today = Local(2024, 3, 6, 9, 0);
  // Ten hours before the time above but on the previous calendar day, so the case shows that the
  // day counts and not 24 hours passed.
  const engine::DateTime yesterday = Local(2024, 3, 5, 23, 0);
  auto claimAllWeekly = [] {
    // Claims weekly_free1 to weekly_free7. The weekly tab hides only if these cover each shop
    // entry with that prefix.
    for (int i = 1; i <= 7; ++i) Add(Item(Type::WEEKLY_REWARD, "weekly_free" + std::to_string(i), 1));
  };
  using EType = UINotificationBubble_Shop::EType;
  struct Case {
    const char* name;
    // Empty means never claimed: no date is stored for the case.
    std::optional<engine::DateTime> dailyFree;
    std::optional<engine::DateTime> dailyAds;
    bool weeklyClaimed;
    bool general;
    bool freeTab;
    bool weeklyTab;
  };
  const Case cases[] = {
      {"everything claimed today", today, today, true, false, false, false},
      {"the free daily reward never claimed", std::nullopt, today, true, true, true, false},
      {"the ad daily reward claimed yesterday", today, yesterday, true, true, true, false},
      {"a weekly free entry waits", today, today, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [id, date] : {std::pair{"daily_free", c.dailyFree}, std::pair{"daily_ads", c.dailyAds}}) {
      const std::string key = std::string("SHOP_FREE_") + id;
      // Both keys are deleted, or a date saved by the previous case would answer for a reward that
      // this case leaves unclaimed.
      engine::Prefs::DeleteKey(key + "_cr");
      engine::Prefs::DeleteKey(key);
      if (date) LocalDates::Save(key, *date);
    }
    if (const auto* weekly = MainGameMode::GetItemOfType(Type::WEEKLY_REWARD)) {
      // The items are copied out first, because Remove changes the store that weekly points into
      // and could break a loop running over it.
      std::vector<Item> claimed;
      for (const auto& [id, item] : *weekly) claimed.push_back(*item);
      for (const Item& item : claimed) MainGameMode::Remove(item, true);
    }
    // When false, the weekly items stay removed and their amounts read as 0, so the free entries
    // wait.
    if (c.weeklyClaimed) claimAllWeekly();
    for (const auto& [type, expected] : {std::pair{EType::GENERAL, c.general}, std::pair{EType::FREE_TAB, c.freeTab},
                                         std::pair{EType::WEEKLY_TAB, c.weeklyTab}}) {
      auto* bubble = Make<UINotificationBubble_Shop>();
      // The bubble has already worked out its state as GENERAL when the type is set, so it must be
      // refreshed by hand for the type to count.
      bubble->m_type = type;
      bubble->RefreshNotification();
      EXPECT_EQ(Shown(bubble), expected) << static_cast<int>(type);
      engine::Destroy(&bubble->Owner());
    }
    // One frame clears away the three badges of this case before the next changes the dates.
    Frame();
  }
}

TEST_F(NotificationBubblesTest, TheDropsBubbleFollowsTheIdleDropAndItsCollections) {
  StartPlaying();
  auto* bubble = Make<UINotificationBubble_Drops>();
  EXPECT_FALSE(Shown(bubble));
  // The flag alone changes nothing on the badge; the stage added next makes the bubble ask again.
  m_idleDrop->m_ready = true;
  Add(Item(Type::STAGE, Id::COMMON, 1));
  EXPECT_TRUE(Shown(bubble)) << "a stage change is a trigger";
  // Lowered before the event is raised, so that the bubble finds no reward when it asks.
  m_idleDrop->m_ready = false;
  m_idleDrop->e_onIdleDropCollect.Raise(120.0);
  EXPECT_FALSE(Shown(bubble)) << "a collection is a trigger";
}

}  // namespace
}  // namespace game
