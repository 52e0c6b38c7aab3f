// The entry kinds with rules of their own: the daily free entry and its countdown to
// midnight, the weekly chain claimed in order, the bundles (timed and ads-free) and the
// ad-capped currency entry, and the weekly countdown label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/locale/locale.h"
#include "framework/persistence/persistence.h"
#include "framework/utils/timer_format.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/shop/shop_free_dates.h"
#include "game/economy/shop/testing/shop_fixture.h"
#include "game/economy/shop/ui/shop_templates.h"
#include "game/economy/shop/ui_shop_entry_ad_caps.h"
#include "game/economy/shop/ui_shop_entry_bundle_free.h"
#include "game/economy/shop/ui_shop_entry_bundle_weekly.h"
#include "game/progression/idle/ui/shop_entry_bundle_view.h"
#include "game/economy/shop/ui_shopp_weekly_refresh_timer.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using Strings = std::vector<std::string>;

class ShopEntryKindsTest : public testing::ShopTest {
 protected:
  static void Click(UIShopEntry* a_entry) { a_entry->MyButton->Click(); }
  // Null counts as hidden, so a false result does not prove that the object exists. ActiveSelf
  // reads the object's own switch, not whether its parents are active.
  static bool Shown(const engine::Component* a_component) { return a_component && a_component->Owner().ActiveSelf(); }
  static bool Shown(const engine::SceneObject* a_object) { return a_object && a_object->ActiveSelf(); }
  UIShopEntryBundleWeekly* Weekly(const std::string& a_id) {
    return MakeEntry<UIShopEntryBundleWeekly>(ShopTemplates::ENTRY_WEEKLY, Row(a_id));
  }
  // The claim is an amount, not a flag, so a test can tell one claim from two.
  static std::int32_t Claims(const std::string& a_id) { return MainGameMode::GetItemAmount(Type::WEEKLY_REWARD, a_id); }
};

TEST_F(ShopEntryKindsTest, DailyFreeEntryIsClaimedUntilMidnightAndThenClaimableWithoutARestart) {
  // One minute before midnight leaves the 60 seconds that the countdown label is checked against
  // below.
  SetLocalNow(2026, 3, 4, 23, 59, 0);
  auto* daily = MakeEntry<UIShopEntryBundleFree>(ShopTemplates::ENTRY_DAILY_FREE, Row("daily_free"));
  EXPECT_FALSE(daily->IsRewardClaimed());
  EXPECT_FALSE(Shown(daily->m_timer.Get()));
  // The balance is taken before the click, so the checks compare the gain of 5 and not a total
  // that depends on the starting amount.
  const mpz_class before = MainGameMode::GetBigNumAmount(Id::HARD);

  Click(daily);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::HARD), before + 5);
  EXPECT_TRUE(ShopFreeDates::Load("SHOP_FREE_daily_free").has_value()) << "the claim is stored at once";
  EXPECT_TRUE(daily->IsRewardClaimed());
  EXPECT_TRUE(daily->TimerRunning());
  EXPECT_TRUE(Shown(daily->m_timer.Get()));
  EXPECT_FALSE(Shown(daily->m_cost.Get()));
  EXPECT_EQ(CostBackground(*daily), UIShopEntry::COST_NOT_AVAILABLE);
  // The label is read after a frame, with the clock still at 23:59:00, so the whole 60 seconds are
  // expected.
  Frame();
  EXPECT_EQ(daily->m_timer->Text(), Ferrule::TimerFormat::LongTime(60.0));

  // The second click has to stop at the claim check: it shows the message and leaves the balance
  // where the first click put it.
  Click(daily);
  EXPECT_EQ(Toasts(), Strings{"SID_WILL_BE_AVAILABLE_TOMORROW"});
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::HARD), before + 5) << "once a day";

  // The running countdown aims at the midnight between the 4th and the 5th, so one second later it
  // has -1 seconds left, leaves its loop and redraws. The stored date is then yesterday's, which
  // makes the entry claimable.
  SetLocalNow(2026, 3, 5, 0, 0, 1);
  Frame(1.0);  // the countdown's next tick finds midnight passed
  EXPECT_FALSE(daily->IsRewardClaimed());
  EXPECT_FALSE(daily->TimerRunning());
  EXPECT_FALSE(Shown(daily->m_timer.Get()));
  EXPECT_TRUE(Shown(daily->m_cost.Get()));
}

TEST_F(ShopEntryKindsTest, DailyFreeClaimCountsFromItsStoredDay) {
  // The rows compare local days, not the time passed since the claim: one second before midnight
  // on the 3rd no longer counts on the 4th, while midnight itself does. 11:00 in UTC is 12:00 at
  // +01:00, so it falls on the 4th as well. Text that is no date counts as no claim.
  const struct {
    const char* stored;  // local date-time text, "" for none
    bool claimed;
  } cases[] = {
      {"", false},  // first: nothing stored yet
      {"2026-03-03T23:59:59+01:00", false},  // yesterday
      {"2026-03-04T00:00:00+01:00", true},
      {"2026-03-04T11:00:00+00:00", true},  // the same moment in UTC
      {"2026-03-09T08:00:00+01:00", true},  // a later date (the clock was set back)
      {"not a date", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each stored text replaces the one before under the same key, and the empty row stores
    // nothing. That row has to come first, or it would find the date of an earlier row.
    if (*c.stored) Ferrule::Persistence::SaveEncrypted("SHOP_FREE_daily_free", std::string(c.stored));
    auto* daily = MakeEntry<UIShopEntryBundleFree>(ShopTemplates::ENTRY_DAILY_FREE, Row("daily_free"));
    EXPECT_EQ(daily->IsRewardClaimed(), c.claimed);
    EXPECT_EQ(Shown(daily->m_timer.Get()), c.claimed);
  }
}

TEST_F(ShopEntryKindsTest, WeeklyDaysAreClaimedInOrderWithinTheWeek) {
  // Both days exist at the same time, so a claim on the first also has to reach the second through
  // the item change event.
  UIShopEntryBundleWeekly* day1 = Weekly("weekly_free1");
  UIShopEntryBundleWeekly* day2 = Weekly("weekly_free2");
  EXPECT_FALSE(Shown(day1->m_arrowObject.Get())) << "the first day has no arrow";
  EXPECT_TRUE(Shown(day2->m_arrowObject.Get()));
  EXPECT_EQ(CostBackground(*day2), UIShopEntry::COST_FREE) << "a free day is not greyed";

  // Day 2 looks up "weekly_free1", finds no claim and stops before the grant, so its own claim
  // count stays at 0.
  Click(day2);
  EXPECT_EQ(Toasts(), Strings{"SID_CLAIM_ALL_PREVIOUS_REWARDS"});
  EXPECT_EQ(Claims("weekly_free2"), 0);

  Click(day1);
  EXPECT_EQ(Claims("weekly_free1"), 1);
  EXPECT_TRUE(Shown(day1->m_claimed.Get()));
  EXPECT_FALSE(Shown(day1->m_cost.Get()));
  EXPECT_EQ(CostBackground(*day1), UIShopEntry::COST_CLAIMED);
  // Day 1 passes the check of the day before, as it has none, and is stopped by its own claim
  // instead. That is why the message differs from the one above.
  Click(day1);
  EXPECT_EQ(Toasts().back(), "SID_REWARD_ALREADY_CLAIMED");
  EXPECT_EQ(Claims("weekly_free1"), 1);

  // The same click that was refused above now goes through, because the claim of "weekly_free1"
  // has become 1.
  Click(day2);
  EXPECT_EQ(Claims("weekly_free2"), 1);

  // The weekly reset at a start of play clears the claims.
  SetOwned(Type::WEEKLY_REWARD, "weekly_free1", 0);
  // Neither entry is redrawn by hand after this: the change of the WEEKLY_REWARD items has to make
  // them hide their claimed marks.
  SetOwned(Type::WEEKLY_REWARD, "weekly_free2", 0);
  EXPECT_FALSE(Shown(day1->m_claimed.Get()));
  EXPECT_FALSE(Shown(day2->m_claimed.Get()));
}

TEST_F(ShopEntryKindsTest, AnAdPaidWeeklyDayIsClaimedOnceItsWatchesOfTheDayAreUsed) {
  // With ads-free owned, the ad cost reads as free and a click claims at once, so the test needs
  // no ad to play.
  Own(Type::INAPP, Id::ADS_FREE, 1);
  UIShopEntryBundleWeekly* day1 = Weekly("weekly_ad1");  // one watch a day
  UIShopEntryBundleWeekly* day2 = Weekly("weekly_ad2");
  EXPECT_EQ(CostBackground(*day2), UIShopEntry::COST_NOT_AVAILABLE) << "an ad day waits for the day before";
  // The text is the plain cost "SID_FREE", a space, "1/1", a space, the packs word and a closing
  // space. The exact match also shows that repeated redraws do not add the count twice.
  EXPECT_EQ(day1->m_cost->Text(), "SID_FREE 1/1 SID_PACKS ");
  Click(day1);
  EXPECT_EQ(Claims("weekly_ad1"), 1);
  // One watch out of one leaves 0, which together with the claim makes the day count as claimed
  // and opens day 2.
  EXPECT_TRUE(UIShopEntryBundleWeekly::RewardClaimed(&Row("weekly_ad1")));
  EXPECT_NE(CostBackground(*day2), UIShopEntry::COST_NOT_AVAILABLE);

  // Clearing the watches leaves the claim item at 1, but one watch is left again, so RewardClaimed
  // turns false.
  SetOwned(Type::AD_WATCH, "weekly_ad1", 0);  // the next day's reset of the watches
  EXPECT_FALSE(UIShopEntryBundleWeekly::RewardClaimed(&Row("weekly_ad1"))) << "claimable again today";
  Click(day1);
  // The second claim adds to the first. RewardClaimed asks for an amount above zero, so 2 works
  // like 1.
  EXPECT_EQ(Claims("weekly_ad1"), 2);
}

TEST_F(ShopEntryKindsTest, AWeeklyIdWithoutADayNumberIsNeverClaimable) {
  ShopEntryData data = Row("weekly_free1");
  // The last character is "a", not a digit, so the check of the day before fails without looking
  // up another entry. The data is changed on a copy, and the row it came from keeps its id.
  data.id = "weekly_free_extra";
  auto* entry = MakeEntry<UIShopEntryBundleWeekly>(ShopTemplates::ENTRY_WEEKLY, data);
  EXPECT_FALSE(entry->PreviousRewardClaimed());
  Click(entry);
  EXPECT_EQ(Toasts(), Strings{"SID_CLAIM_ALL_PREVIOUS_REWARDS"});
  EXPECT_EQ(Claims(data.id), 0);
}

TEST_F(ShopEntryKindsTest, APaidWeeklyDayShownTwiceCountsOneClaimPerPurchase) {
  // The same day in the shop and in the weekly popup: only the entry that took the offer counts it.
  ShopEntryData data = Row("weekly_free1");
  // The id ends in 1, so the click passes the check of the day before without an earlier claim.
  // The rewards stay those of the free day; the id and the cost are replaced.
  data.id = "weekly_offer1";
  data.cost = Ferrule::Item(Type::CURRENCY, Id::REAL, 1);
  auto* inShop = MakeEntry<UIShopEntryBundleWeekly>(ShopTemplates::ENTRY_WEEKLY, data);
  // This second entry is not clicked, so its pending flag stays false and it drops the purchase
  // report for the same id. If it counted too, the claim would be 2.
  MakeEntry<UIShopEntryBundleWeekly>(ShopTemplates::ENTRY_WEEKLY, data);
  Click(inShop);
  EXPECT_EQ(Claims(data.id), 0) << "not before the store answers";
  // The store answers during this frame; the click alone has just been shown to claim nothing.
  Frame();
  EXPECT_EQ(Claims(data.id), 1);
}

TEST_F(ShopEntryKindsTest, BundlesShowTheirStateAndAnOwnedAdsFreeBundleIsNotSoldAgain) {
  // An owned timed bundle shows its days and keeps its cost, while owned ads-free does the
  // reverse: no days, no cost, and a text in their place. The AFK row has no title picture, so its
  // image stays hidden.
  const struct {
    const char* id;
    const char* owned;  // bundle item owned, or null
    bool daysShown;
    bool costShown;
    bool activeShown;
    bool buyable;
    int title;  // position in the title pictures, -1 for hidden
  } cases[] = {
      {"velmora.bundle_vip", nullptr, false, true, false, true, UIShopEntryBundle::TITLE_VIP},
      {"velmora.bundle_vip", Id::VIP, true, true, false, true, UIShopEntryBundle::TITLE_VIP},
      {"velmora.bundle_raid", Id::RAID, true, true, false, true, UIShopEntryBundle::TITLE_RAID},
      {"velmora.bundle_afk", nullptr, false, true, false, true, -1},
      {"velmora.bundle_ads", nullptr, false, true, false, true, UIShopEntryBundle::TITLE_ADS_FREE},
      {"velmora.bundle_ads", Id::ADS_FREE, false, false, true, false, UIShopEntryBundle::TITLE_ADS_FREE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.id << " owned " << (c.owned ? c.owned : "-"));
    // All three bundle items are set in each case, because the clicks below really buy and would
    // otherwise leave their items owned for the next case. A null owner text sets them all to 0.
    for (const char* id : {Id::VIP, Id::RAID, Id::ADS_FREE}) SetOwned(Type::INAPP, id, c.owned && id == std::string(c.owned));
    auto* bundle = MakeEntry<UIShopEntryBundle>(ShopTemplates::ENTRY_BUNDLE, Row(c.id));
    const Ferrule::Item& first = Row(c.id).reward.front();
    EXPECT_EQ(bundle->m_description->Text(), "SID_" + first.type + "_" + first.id + "_DESC");
    EXPECT_EQ(Shown(bundle->m_remainedDaysText->Owner().Parent()), c.daysShown);
    if (c.daysShown) {
      // The text has no "{0}" here, so filling in the days leaves it as it is. This checks that
      // the label was written, not the number of days.
      EXPECT_EQ(bundle->m_remainedDaysText->Text(), "SID_REMAINED_DAYS");
    }
    EXPECT_EQ(Shown(bundle->m_costBackground.Get()), c.costShown);
    EXPECT_EQ(Shown(bundle->m_activeADSFREEText.Get()), c.activeShown);
    const bool titleShown = Shown(bundle->m_titleTextImage.Get());
    EXPECT_EQ(titleShown, c.title >= 0);
    if (c.title >= 0) {
      EXPECT_EQ(bundle->m_titleTextImage->GetSprite(), bundle->m_titleTextImages[static_cast<std::size_t>(c.title)]);
    }

    // The store keeps its requests over all cases, so the count before the click is what the one
    // new request, or none, is measured against.
    const std::size_t asked = m_store->Requests().size();
    Click(bundle);
    EXPECT_EQ(m_store->Requests().size(), asked + (c.buyable ? 1u : 0u));
    if (!c.buyable) {
      EXPECT_EQ(Toasts().back(), "SID_GET_ALL_AD_REWARDS_FOR_FREE");
    }
    // Lets the store answer this click before the next case sets ownership; a late grant would
    // otherwise change the state under test.
    Frame();
  }
}

TEST_F(ShopEntryKindsTest, AnOfferBegunAgainAsAnEmbeddedViewKeepsOneRowPerReward) {
  // The entry is made from the template directly, so that its first BeginPlay goes through the
  // view interface like the later ones.
  engine::SceneObject* object = engine::Templates::Instantiate(ShopTemplates::ENTRY_BUNDLE);
  ASSERT_NE(object, nullptr);
  auto* bundle = object->GetComponent<UIShopEntryBundle>();
  IShopEntryBundleView& view = *bundle;
  // Rows are counted after a frame, so that those added or destroyed by the last BeginPlay have
  // settled.
  const auto rows = [this, bundle] {
    Frame();
    return bundle->m_rewardParent->Children().size();
  };
  const ShopEntryData& afk = Row("velmora.bundle_afk");
  view.BeginPlay(afk);
  ASSERT_EQ(rows(), afk.reward.size());
  // The id is the same, so this call ends in a redraw and the row count must not double.
  view.BeginPlay(afk);  // the idle-drop window opened again
  EXPECT_EQ(rows(), afk.reward.size());
  EXPECT_EQ(bundle->m_description->Text(), "SID_INAPP_AFK_DESC");

  const ShopEntryData& vip = Row("velmora.bundle_vip");
  // A different id takes the other path: the AFK rows are destroyed, then the VIP rows are made
  // and m_data is replaced.
  view.BeginPlay(vip);
  EXPECT_EQ(rows(), vip.reward.size()) << "the rows of the offer shown, not of both";
  EXPECT_EQ(bundle->m_data->id, vip.id);
}

TEST_F(ShopEntryKindsTest, BuyingABundleRedrawsItAsOwned) {
  auto* vip = MakeEntry<UIShopEntryBundle>(ShopTemplates::ENTRY_BUNDLE, Row("velmora.bundle_vip"));
  EXPECT_FALSE(Shown(vip->m_remainedDaysText->Owner().Parent()));
  // Nothing redraws the entry by hand: the purchase grants the VIP item, its change event calls
  // Refresh, and Refresh shows the days block.
  Click(vip);
  Frame();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::VIP), 1);
  EXPECT_TRUE(Shown(vip->m_remainedDaysText->Owner().Parent()));
}

TEST_F(ShopEntryKindsTest, AnAdCappedEntryCountsDownToMidnightOnceItsWatchesAreUsed) {
  // The cap is 3, so 2 watches leave "1/3" and no countdown, while 3 leave "0/3", the first value
  // at which the countdown and its background appear.
  const struct {
    std::int32_t watched;
    std::string remained;
    bool timer;
  } cases[] = {{0, "3/3", false}, {2, "1/3", false}, {3, "0/3", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remained);
    SetOwned(Type::AD_WATCH, "currency_raid_2", c.watched);
    auto* keys = MakeEntry<UIShopEntry_AdCaps>(ShopTemplates::ENTRY_AD_CAPS, Row("currency_raid_2"));
    EXPECT_EQ(keys->m_remainedText->Text(), c.remained);
    EXPECT_EQ(keys->TimerRunning(), c.timer);
    EXPECT_EQ(Shown(keys->m_timerBackground.Get()), c.timer);
    if (c.timer) {
      // The local time is noon, which leaves 12 hours, or 43200 seconds, to midnight.
      EXPECT_EQ(keys->m_remainedTime->Text(), Ferrule::TimerFormat::LongTime(12.0 * 3600.0));
    }
    // Deactivating the entry runs its disable routine, which stops the countdown. For the first
    // two cases there is none to stop, and the check holds as well.
    keys->Owner().SetActive(false);
    EXPECT_FALSE(keys->TimerRunning()) << "a hidden entry stops counting";
  }
}

TEST_F(ShopEntryKindsTest, WeeklyCountdownRunsToNextMondaysMidnight) {
  // From Wednesday the 4th at noon to Monday the 9th at midnight are 4.5 days, or 388800 seconds.
  // Exactly at Monday's midnight the answer is a full 7 days and not 0, so the countdown starts
  // over at the moment the week turns.
  const struct {
    int day;  // of March 2026; the 2nd is a Monday
    int hour;
    int minute;
    int second;
    double expected;
  } cases[] = {
      {4, 12, 0, 0, 4.5 * 86400.0},     // Wednesday noon
      {2, 0, 0, 0, 7.0 * 86400.0},      // on a Monday: the one a week later
      {8, 23, 59, 30, 30.0},            // Sunday night
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    SetLocalNow(2026, 3, c.day, c.hour, c.minute, c.second);
    EXPECT_DOUBLE_EQ(UIShoppWeeklyRefreshTimer::SecondsToNextWeek(), c.expected);
  }
}

}  // namespace
}  // namespace game
