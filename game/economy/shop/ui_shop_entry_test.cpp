// The base shop entry: what its cost button shows for each kind of cost and store state, and
// what a click does: paid offers through the store, rewarded ads under their daily cap,
// free rewards, and currencies that may or may not be affordable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/shop/testing/shop_fixture.h"
#include "game/economy/shop/ui/shop_templates.h"
#include "game/economy/shop/ui_shop_reward.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using Strings = std::vector<std::string>;

// Helpers for building an entry from a catalogue row, clicking it and reading back balances and
// reward texts; the store, ownership and toast helpers come from the base fixture.
class UIShopEntryTest : public testing::ShopTest {
 protected:
  // A new entry is made on each call, so a test that needs to see a redraw has to keep the pointer
  // it got first.
  UIShopEntry* Entry(const std::string& a_id) { return MakeEntry(ShopTemplates::ENTRY, Row(a_id)); }
  static void Click(UIShopEntry* a_entry) { a_entry->MyButton->Click(); }
  static mpz_class Big(const char* a_id) { return MainGameMode::GetBigNumAmount(a_id); }
  // Reward rows of an entry: value texts and, where shown, the previous values.
  static Strings RowTexts(const UIShopEntry& a_entry) {
    Strings texts;
    for (engine::SceneObject* child : a_entry.m_rewardParent->Children()) {
      const UIShopReward* row = child->GetComponent<UIShopReward>();
      std::string text = row->m_value->Text();
      // ActiveSelf reads the label's own flag, the one UIShopReward::Refresh sets. The label is
      // dereferenced unchecked, so the row template must have one.
      if (row->m_preValue->Owner().ActiveSelf()) text += " was " + row->m_preValue->Text();
      texts.push_back(text);
    }
    return texts;
  }
};

TEST_F(UIShopEntryTest, CostButtonShowsTheKindOfCostAndWhetherItCanBePaidToday) {
  // watched is today's ad count for the entry, and adsFree tells whether the player owns the item
  // that removes ads.
  struct Case {
    const char* id;
    std::int32_t watched;
    bool adsFree;
    std::string label;
    int background;
  };
  // The raid row is capped at three a day: with 2 watched it can still be taken, with 3 it cannot.
  // Owning ADS_FREE drops the ad icon from the label, but it does not lift the cap, so 3 watched
  // is unavailable either way.
  const Case cases[] = {
      {"gems_1", 0, false, "SID_BUY", UIShopEntry::COST_OFFER},  // the store has no price text
      {"daily_free", 0, false, "SID_FREE", UIShopEntry::COST_FREE},
      {"currency_raid_1", 0, false, "<sprite name=CURRENCY_AD_WATCH>SID_FREE", UIShopEntry::COST_AD},
      {"currency_raid_1", 2, false, "<sprite name=CURRENCY_AD_WATCH>SID_FREE", UIShopEntry::COST_AD},
      {"currency_raid_1", 0, true, "SID_FREE", UIShopEntry::COST_FREE},
      {"currency_raid_1", 3, false, "<sprite name=CURRENCY_AD_WATCH>SID_FREE", UIShopEntry::COST_NOT_AVAILABLE},
      {"currency_raid_1", 3, true, "SID_FREE", UIShopEntry::COST_NOT_AVAILABLE},
      {"box_parts_small", 0, false, "<sprite name=BIGNUM_HARD>50", UIShopEntry::COST_CURRENCY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.id << " watched " << c.watched << " ads-free " << c.adsFree);
    // Both amounts are set on every pass, since ownership carries over between cases, and before
    // the entry is made, so that its first draw already sees them.
    SetOwned(Type::AD_WATCH, c.id, c.watched);
    SetOwned(Type::INAPP, Id::ADS_FREE, c.adsFree ? 1 : 0);
    UIShopEntry* entry = Entry(c.id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_cost->Text(), c.label);
    EXPECT_EQ(CostBackground(*entry), c.background);
  }
}

TEST_F(UIShopEntryTest, OfferPriceComesFromTheStoreWhenItHasOne) {
  // Only gems_2 is given a price, so gems_1 shows the fallback label next to it in the same store.
  m_store->Configure({true, true, {{"gems_2", "4.99 EUR"}}});
  EXPECT_EQ(Entry("gems_2")->m_cost->Text(), "4.99 EUR");
  EXPECT_EQ(Entry("gems_1")->m_cost->Text(), "SID_BUY");
}

TEST_F(UIShopEntryTest, ACurrencyCostIsPaidAllOrNothing) {
  UIShopEntry* box = Entry("box_parts_small");  // 50 HARD for 10 PARTS
  const mpz_class parts = Big(Id::PARTS);
  // Own adds to the balance, so the difference is passed to land on exactly 49, one short of the
  // cost, whatever the player started with.
  Own(Type::BIGNUM, Id::HARD, 49 - static_cast<std::int32_t>(Big(Id::HARD).get_si()));
  Click(box);
  EXPECT_EQ(Big(Id::HARD), 49) << "too little is not taken";
  EXPECT_EQ(Big(Id::PARTS), parts);
  EXPECT_TRUE(Toasts().empty()) << "an unaffordable cost shows nothing";

  // 49 + 51 makes 100, and one payment of 50 leaves 50.
  Own(Type::BIGNUM, Id::HARD, 51);
  Click(box);
  EXPECT_EQ(Big(Id::HARD), 50);
  EXPECT_EQ(Big(Id::PARTS), parts + 10);
  EXPECT_TRUE(m_store->Requests().empty()) << "no purchase for a currency cost";
}

TEST_F(UIShopEntryTest, ACappedAdEntryGrantsUpToItsCapThenSaysTomorrow) {
  Own(Type::INAPP, Id::ADS_FREE, 1);  // granted without an ad
  UIShopEntry* keys = Entry("currency_raid_1");  // 3 a day, one KEY_XP each
  // The count and the reward must rise together, by one per click. Both are compared with the loop
  // variable itself, so they have to start at zero.
  for (int watch = 1; watch <= 3; ++watch) {
    Click(keys);
    EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, "currency_raid_1"), watch);
    EXPECT_EQ(Big(Id::KEY_XP), watch);
  }
  // Nothing calls Refresh here: the entry has to redraw by itself when its watch count changes.
  EXPECT_EQ(CostBackground(*keys), UIShopEntry::COST_NOT_AVAILABLE) << "redrawn on the watch count";
  Click(keys);
  EXPECT_EQ(Toasts(), Strings{"SID_WILL_BE_AVAILABLE_TOMORROW"});
  EXPECT_EQ(Big(Id::KEY_XP), 3);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, "currency_raid_1"), 3);

  // The entry redraws again without a call and goes back to the free look, not the ad look,
  // because ADS_FREE is still owned.
  SetOwned(Type::AD_WATCH, "currency_raid_1", 0);  // the next day's reset
  EXPECT_EQ(CostBackground(*keys), UIShopEntry::COST_FREE);
}

TEST_F(UIShopEntryTest, AnUncappedAdEntryNeverCountsWatches) {
  Own(Type::INAPP, Id::ADS_FREE, 1);
  // Built by hand with an ad cost and no daily cap.
  ShopEntryData data;
  data.id = "currency_ad_uncapped";
  data.cost = Ferrule::Item(Type::CURRENCY, Id::AD_WATCH, 1);
  data.reward = {Ferrule::Item(Type::BIGNUM, Id::SOFT, 5)};
  UIShopEntry* entry = MakeEntry(ShopTemplates::ENTRY, data);
  const mpz_class soft = Big(Id::SOFT);
  Click(entry);
  Click(entry);
  EXPECT_EQ(Big(Id::SOFT), soft + 10);
  // A null item is stricter than an amount of 0: no counter may even be created for this id.
  EXPECT_EQ(MainGameMode::Get(Type::AD_WATCH, data.id), nullptr);
}

TEST_F(UIShopEntryTest, WithoutAnAdToShowNothingIsGrantedOrCounted) {
  // ADS_FREE is not owned here, so the click has to go through an ad request instead of granting
  // at once.
  UIShopEntry* keys = Entry("currency_raid_1");
  Click(keys);
  // No ads facade runs here, so the request is answered with the no-ads message.
  EXPECT_EQ(Toasts(), Strings{"SID_NO_ADS_AVAILABLE"});
  EXPECT_EQ(Big(Id::KEY_XP), 0);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, "currency_raid_1"), 0);
}

TEST_F(UIShopEntryTest, AFreeEntryGrantsItsRewardsThroughTheIncomeMultiplier) {
  Own("BOOST", Id::HARD, 1);  // a running boost doubles the big numbers granted
  const float multiplier = MainGameMode::GetIncomeMfForItemById(Id::HARD);
  ASSERT_GT(multiplier, 0.0f);
  Click(Entry("daily_free"));  // 5 HARD
  // The expected amount comes from the same helper the game uses, so the check holds for whatever
  // factor the boost gives. The next line makes sure that this factor really raised the 5.
  EXPECT_EQ(Big(Id::HARD), MainGameMode::ApplyIncomeMfIfAny(Ferrule::BigNum(Id::HARD, 5)).amount);
  EXPECT_GT(Big(Id::HARD), 5);
}

TEST_F(UIShopEntryTest, AnOfferIsGrantedOnlyWhenTheStoreReportsSuccess) {
  const struct {
    bool succeeds;
    // The failing case must run first: both passes share one player, and after a success neither
    // the zero balance nor the unset purchase flag would hold at the start of the next pass.
    mpz_class hard;
  } cases[] = {{false, 0}, {true, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.succeeds);
    m_store->Configure({c.succeeds, true, {}});
    UIShopEntry* gems = Entry("gems_1");  // 100 HARD
    Click(gems);
    EXPECT_EQ(Big(Id::HARD), 0) << "nothing before the store answers";
    // The store's answer arrives with the next frame, so the grant can only be seen after it.
    Frame();
    EXPECT_EQ(Big(Id::HARD), c.hard) << "granted once, without the income multiplier";
    EXPECT_EQ(GameInstance::HasAnyPurchases(), c.succeeds);
  }
  // Both attempts reached the store, the failed one included.
  EXPECT_EQ(Purchases(), (Strings{"gems_1", "gems_1"}));
}

TEST_F(UIShopEntryTest, RewardRowsShowThePriceBeforeTheBonusUntilTheFirstPurchase) {
  // Only factors strictly between 0 and 1 show a previous amount: 200 at 0.5 was 100, while 0, 1
  // and 1.5 leave the value alone.
  const struct {
    std::int32_t amount;
    float sale;
    std::string shown;
  } cases[] = {
      {200, 0.5f, "<sprite name=BIGNUM_HARD>200 was 100"},
      {200, 1.0f, "<sprite name=BIGNUM_HARD>200"},
      {200, 0.0f, "<sprite name=BIGNUM_HARD>200"},
      {200, 1.5f, "<sprite name=BIGNUM_HARD>200"},
      {5, 0.5f, "<sprite name=BIGNUM_HARD>5 was 2"},  // 2.5 rounds to even
      {7, 0.5f, "<sprite name=BIGNUM_HARD>7 was 4"},  // 3.5 rounds to even
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Row's result is held in a local copy, so amount and factor can change per case.
    ShopEntryData data = Row("gems_1");
    data.reward = {Ferrule::Item(Type::BIGNUM, Id::HARD, c.amount)};
    data.sale = c.sale;
    EXPECT_EQ(RowTexts(*MakeEntry(ShopTemplates::ENTRY, data)), Strings{c.shown});
  }
  // Set after the loop, because the flag hides the previous amounts which the cases above expect.
  GameInstance::SetHasAnyPurchases(true);
  EXPECT_EQ(RowTexts(*Entry("gems_1")), Strings{"<sprite name=BIGNUM_HARD>100"}) << "no bonus after a purchase";
}

TEST_F(UIShopEntryTest, EntryWithoutDataDrawsAndDoesNothing) {
  UIShopEntry* entry = MakeEntry(ShopTemplates::ENTRY, Row("gems_1"));
  // Begins the entry a second time, now without data, which must drop the row it was made with.
  entry->BeginPlay(nullptr);
  // A marker text: a redraw of the cost would overwrite it.
  entry->m_cost->SetText("untouched");
  entry->Refresh();
  Click(entry);
  Frame();
  EXPECT_EQ(entry->m_cost->Text(), "untouched");
  EXPECT_TRUE(m_store->Requests().empty());
}

}  // namespace
}  // namespace game
