// The offer popups: showing and hiding with their animated window, closing on purchase
// reports, the forge offer's record, and the controller's triggers that open offers on
// their own (the start of play, rewarded ads, boosts, long stages, raids without keys,
// currencies that call for an automatic feature).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/items/item_json.h"
#include "framework/items/items_list.h"
#include "framework/persistence/persistence.h"
#include "framework/ui/ui_show_hide_element.h"
#include "game/core/configs/config_stages.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/offers/ui/offer_templates.h"
#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "game/economy/offers/ui_offer_popup_kinds.h"
#include "game/economy/shop/testing/shop_fixture.h"
#include "game/economy/shop/ui_shop_entry.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "publisher/ads/ad_info.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using Strings = std::vector<std::string>;

// Records what UIMain was asked to open through the popups of other features.
class RecordingItemPopup : public engine::Component, public IItemPopup {
 public:
  Strings m_opened;
  void Toggle(bool a_on, const Ferrule::Item* a_item) override {
    // Calls that close the popup or carry no item are left out, so the list's size is the number
    // of openings. The item is kept as text, so its pointer is not held after the call.
    if (a_on && a_item) m_opened.push_back(a_item->TypeIDPair());
  }
};

// Takes the special boost popup's place in the main UI and keeps the boost ids in the order asked
// for, so a test can check both which boost was offered and how often.
class RecordingBoostSpecialPopup : public engine::Component, public IBoostSpecialPopup {
 public:
  Strings m_opened;
  void Toggle(bool a_on, const std::string& a_boostId) override {
    if (a_on) m_opened.push_back(a_boostId);
  }
};

// A stage with only an id and an entry cost set. Data points into the stage itself, so the stage
// must outlive the use of that pointer; the tests keep it on the stack across their calls.
class TestStage final : public IStage {
 public:
  TestStage(std::string a_id, std::optional<Ferrule::Item> a_enterCost) {
    m_data.id = std::move(a_id);
    m_data.enterCost = std::move(a_enterCost);
  }
  const StageData* Data() const override { return &m_data; }

 private:
  StageData m_data;
};

// Builds the real offer popups and their controller on the shop fixture, but puts recorders in
// place of the two popups of other features. Most tests call the controller's handlers directly,
// while those about boosts starting or ending subscribe it to the game's events first.
class OfferPopupsTest : public testing::ShopTest {
 protected:
  // The base set-up has to run first: it starts the main game mode that SetOwned changes and
  // builds the main UI whose popup slots are filled here.
  void SetUp() override {
    ShopTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::Create("Screen");
    m_controller = BuildOfferPopups(*root);
    m_autoItem = engine::SceneObject::Create("AutoItem")->AddComponent<RecordingItemPopup>();
    m_boostSpecial = engine::SceneObject::Create("BoostSpecial")->AddComponent<RecordingBoostSpecialPopup>();
    m_ui->m_autoItemInfoPopup = InterfaceRef<IItemPopup>(m_autoItem);
    m_ui->m_boostSpecial = InterfaceRef<IBoostSpecialPopup>(m_boostSpecial);
    SetOwned(Type::HINT, "0", 0);  // a new game starts in the first tutorial
  }
  // The offers shown, by their object names.
  Strings Open() const {
    // Names come in the order of this list, not in the order of opening, so expected values must
    // follow it: AFK, then boxes, then weekly.
    Strings names;
    for (UIOfferPopup* popup : {m_controller->m_adsFreeOffer.Get(), m_controller->m_vipOffer.Get(),
                                m_controller->m_raidOffer.Get(), m_controller->m_afkOffer.Get(),
                                m_controller->m_boxesOffer.Get(), m_controller->m_weeklyOffer.Get(),
                                m_controller->m_forgeOffer.Get()}) {
      if (popup->Owner().ActiveSelf()) names.push_back(popup->Owner().Name());
    }
    return names;
  }
  // Deactivates the objects directly instead of calling Toggle(false), which would leave a popup
  // with animated elements active until they finish and make the next Open() count it again.
  void CloseAll() {
    for (UIOfferPopup* popup : {m_controller->m_adsFreeOffer.Get(), m_controller->m_vipOffer.Get(),
                                m_controller->m_raidOffer.Get(), m_controller->m_afkOffer.Get(),
                                m_controller->m_boxesOffer.Get(), m_controller->m_weeklyOffer.Get(),
                                m_controller->m_forgeOffer.Get()}) {
      popup->Owner().SetActive(false);
    }
  }
  // The tutorial counts as running while this hint is owned; tests end it again by adding -1 of
  // the same item.
  static void StartTutorial() { MainGameMode::Add(Ferrule::Item(Type::HINT, "0", 1), true); }
  // Calls the handler itself, so the ad tests need no subscription to the game's events.
  void RewardedAd() { m_controller->OnAdDisplayEvent(publisher::AdInfo("r_test", publisher::EAdType::REWARDED, true, "watched")); }

  UIMainOfferPopupsController* m_controller = nullptr;
  RecordingItemPopup* m_autoItem = nullptr;
  RecordingBoostSpecialPopup* m_boostSpecial = nullptr;
};

TEST_F(OfferPopupsTest, APopupShowsItsWindowAndHidesOnceTheAnimationIsOver) {
  UIOfferPopup* vip = m_controller->m_vipOffer.Get();
  vip->Toggle(true);
  EXPECT_TRUE(vip->Owner().ActiveSelf());
  EXPECT_EQ(vip->m_cost->Text(), "SID_BUY") << "the store has no price for it";
  // Lets the show animation finish, so that the close below starts from a fully shown window.
  Frames(30);
  vip->m_closeButton->Click();
  EXPECT_TRUE(vip->Owner().ActiveSelf()) << "still animating out";
  Frames(30);
  EXPECT_FALSE(vip->Owner().ActiveSelf());

  vip->m_elements.clear();  // nothing to wait for
  vip->Toggle(true);
  vip->Toggle(false);
  EXPECT_FALSE(vip->Owner().ActiveSelf());
}

TEST_F(OfferPopupsTest, APopupClosesOnTheReportsThatConcernIt) {
  const struct {
    const char* sku;
    const char* reported;
    bool success;
    bool closes;
  } cases[] = {
      {"velmora.bundle_vip", "velmora.bundle_vip", true, true},
      {"velmora.bundle_vip", "velmora.bundle_vip", false, false},
      {"velmora.bundle_vip", "gems_1", true, false},
      {"", "gems_1", true, true},  // a popup without a product closes on any report
      {"", "gems_1", false, true},
  };
  UIOfferPopup* popup = m_controller->m_vipOffer.Get();
  popup->m_elements.clear();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.sku << "\" " << c.reported << " " << c.success);
    // Rows two and three leave the popup open, so the row after each of them sets its product id
    // on a popup that is already active.
    popup->m_sku = c.sku;
    popup->Toggle(true);
    OfferCompletion::Complete(c.reported, c.success);
    EXPECT_EQ(popup->Owner().ActiveSelf(), !c.closes);
  }
}

TEST_F(OfferPopupsTest, BuyingABundleOfferGrantsItAndClosesThePopup) {
  UIOfferPopup* vip = m_controller->m_vipOffer.Get();
  // Without animated elements a close takes effect at once, so the check after the single frame
  // below sees the store's answer and not the end of an animation.
  vip->m_elements.clear();
  vip->Toggle(true);
  vip->m_buyButton->Click();
  // The click only places the request; the grant and the closing come with the store's answer in
  // the next frame.
  EXPECT_EQ(Purchases(), Strings{"velmora.bundle_vip"});
  EXPECT_TRUE(vip->Owner().ActiveSelf()) << "open until the store answers";
  Frame();
  EXPECT_FALSE(vip->Owner().ActiveSelf());
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::VIP), 1);
}

TEST_F(OfferPopupsTest, BoxesAndWeeklyPopupsHoldTheirShopEntriesAndStayOpenAfterAPurchase) {
  auto* boxes = static_cast<UIOfferPopup_Boxes*>(m_controller->m_boxesOffer.Get());
  auto* weekly = static_cast<UIOfferPopup_Weekly*>(m_controller->m_weeklyOffer.Get());
  // Made inactive, they make their entries when first shown.
  boxes->Toggle(true);
  weekly->Toggle(true);
  Strings boxIds;
  for (const auto& entry : boxes->m_entries) boxIds.push_back(entry->m_data->id);
  EXPECT_EQ(boxIds, (Strings{"box_parts_small", "box_parts_big"}));
  // The two columns are counted through their parents, which also shows that each row was made
  // under the right one: ids with "free" go right, the rest left.
  EXPECT_EQ(weekly->m_leftParent->ChildCount(), 5u) << "the ad days";
  EXPECT_EQ(weekly->m_rightParent->ChildCount(), 7u) << "the free days";

  // A successful report for a product that neither popup sells; the base handler would close a
  // popup with an empty product id on it.
  OfferCompletion::Complete("gems_1", true);
  EXPECT_TRUE(boxes->Owner().ActiveSelf());
  EXPECT_TRUE(weekly->Owner().ActiveSelf());
}

TEST_F(OfferPopupsTest, TheForgeOfferRecordsWhatItShowsBeforeItIsTaken) {
  const std::vector<Ferrule::Item> offer = {Ferrule::Item(Type::EQUIPMENT, "FORGE_1", 4, 1),
                                            Ferrule::Item(Type::EQUIPMENT, "FORGE_2", 5, 2),
                                            Ferrule::Item(Type::EQUIPMENT, "FORGE_3", 6, 3)};
  auto* forge = static_cast<UIOfferPopup_Forge*>(m_controller->m_forgeOffer.Get());
  forge->m_elements.clear();

  m_controller->ToggleForgeOffer(true);
  EXPECT_TRUE(forge->m_entries.empty()) << "no offer yet";
  // With no current offer the click stops before the record is written and before the base popup
  // takes the offer, so no request reaches the store even after a frame.
  forge->m_buyButton->Click();
  Frame();
  EXPECT_TRUE(Purchases().empty()) << "nothing to buy";
  EXPECT_EQ(StoredRecord(Constants::SaveKey::CURRENT_FORGE_OFFER), "");

  m_fakes.forge->m_currentOffer = offer;
  // The forge popup reads the offer when it is enabled, so it has to be closed and opened again to
  // show the new one.
  m_controller->ToggleForgeOffer(false);
  m_controller->ToggleForgeOffer(true);
  ASSERT_EQ(forge->m_entries.size(), 3u);
  for (std::size_t i = 0; i < offer.size(); ++i) {
    EXPECT_TRUE(forge->m_entries[i]->Owner().ActiveSelf());
    EXPECT_EQ(*forge->m_entries[i]->CurrentItem(), offer[i]);
  }

  // The record is read back before any frame passes: the click writes it at once, while the grant
  // that uses it waits for the store's answer.
  forge->m_buyButton->Click();
  Ferrule::ItemsList stored;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::CURRENT_FORGE_OFFER, stored), Ferrule::StoredRead::Loaded);
  EXPECT_EQ(stored.items, offer) << "written before the grant";
  EXPECT_EQ(Purchases(), Strings{OfferTemplates::FORGE_OFFER_SKU});
  Frame();
  EXPECT_FALSE(forge->Owner().ActiveSelf()) << "closed on its success";
  EXPECT_EQ(m_fakes.cells->m_equipped.size(), 3u) << "the grant equipped the recorded pieces";

  // The offer shrinks from three items to one. The three views are kept and hidden on enable, then
  // only view 0 is refreshed and shown.
  m_fakes.forge->m_currentOffer = std::vector<Ferrule::Item>{offer[0]};
  m_controller->ToggleForgeOffer(true);
  EXPECT_TRUE(forge->m_entries[0]->Owner().ActiveSelf());
  EXPECT_FALSE(forge->m_entries[1]->Owner().ActiveSelf()) << "views beyond the offer are hidden";
}

TEST_F(OfferPopupsTest, TheStartOfPlayOpensTheAfkWeeklyAndBoxesOffers) {
  // Runs the routine directly; SetUp has already ended the tutorial, which would otherwise hold
  // the offers back as the last case shows.
  m_controller->BeginPlayPopupsRoutine();
  EXPECT_EQ(Open(), (Strings{"Offer_AFK", "Offer_Boxes", "Offer_Weekly"}));

  CloseAll();
  m_controller->m_enableBeginPlayPopups = false;
  m_controller->BeginPlayPopupsRoutine();
  EXPECT_TRUE(Open().empty());

  m_controller->m_enableBeginPlayPopups = true;
  // The flag is switched on again first, so that the tutorial is the only thing left that can stop
  // the offers.
  StartTutorial();
  m_controller->BeginPlayPopupsRoutine();
  EXPECT_TRUE(Open().empty()) << "not during the first tutorial";
}

TEST_F(OfferPopupsTest, TheAdsFreeOfferFollowsThe1st5thAnd10thRewardedAds) {
  std::vector<int> openedAfter;
  for (int ad = 1; ad <= 11; ++ad) {
    RewardedAd();
    if (!Open().empty()) openedAfter.push_back(ad);
    // Closed after every ad, so an offer opened by the first ad is not counted again for the
    // second.
    CloseAll();
  }
  EXPECT_EQ(openedAfter, (std::vector<int>{1, 5, 10}));
  m_controller->OnAdDisplayEvent(publisher::AdInfo("r_test", publisher::EAdType::INTER, true, "watched"));
  EXPECT_EQ(m_controller->m_rewardWatchCount, 11) << "interstitials are not counted";
}

TEST_F(OfferPopupsTest, NoAdsFreeOfferDuringTheTutorialOrWhenOwnedAndTheCountStands) {
  StartTutorial();
  RewardedAd();
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(m_controller->m_rewardWatchCount, 0);
  // Ends the tutorial, so that owning the ads-free item is the only reason left for the second ad
  // to open nothing. Neither ad moves the count from 0.
  MainGameMode::Add(Ferrule::Item(Type::HINT, "0", -1), true);
  Own(Type::INAPP, Id::ADS_FREE, 1);
  RewardedAd();
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(m_controller->m_rewardWatchCount, 0);
}

TEST_F(OfferPopupsTest, TheFirstBoostOfARunOpensTheVipOfferOnce) {
  // The boosts below reach the controller through the game's events, so it must be subscribed
  // before the first one is added.
  m_controller->ToggleSubsToEvents(true);
  Own(Type::BOOST, "SOFT", 60);  // activated
  EXPECT_EQ(Open(), Strings{"Offer_VIP"});
  CloseAll();
  Own(Type::BOOST, "XP", 60);
  EXPECT_TRUE(Open().empty()) << "only the first activation";
  EXPECT_TRUE(m_log.Contains("TOGGLE VIP BUNDLE POPUP"));
}

TEST_F(OfferPopupsTest, AFirstBoostDuringTheTutorialMeansNoVipOfferThisRun) {
  m_controller->ToggleSubsToEvents(true);
  StartTutorial();
  // This activation opens nothing but still uses up the run's first one, so the boost added after
  // the tutorial ends no longer counts as first.
  Own(Type::BOOST, "SOFT", 60);
  MainGameMode::Add(Ferrule::Item(Type::HINT, "0", -1), true);
  Own(Type::BOOST, "XP", 60);
  EXPECT_TRUE(Open().empty());
}

TEST_F(OfferPopupsTest, LongStagesOpenTheSpecialBoostOffer) {
  // Adding zero seconds leaves a boost item that is not running. The offer needs both: it stays
  // closed with no boosts at all and while one runs.
  Own(Type::BOOST, "SOFT", 0);  // boosts exist, none running
  TestStage stage("COMMON", std::nullopt);
  // 45 s stages: the total crosses 600 s at the 14th (585 s before, 630 s after).
  for (int completed = 1; completed <= 16; ++completed) {
    m_controller->OnStageCompleteEvent(stage, 45.0);
    EXPECT_EQ(m_boostSpecial->m_opened.size(), completed >= 14 ? 1u : 0u) << completed;
  }
  ASSERT_EQ(m_boostSpecial->m_opened.size(), 1u);
  const std::string& chosen = m_boostSpecial->m_opened[0];
  EXPECT_TRUE(chosen == Id::SPECIAL_SPEED || chosen == Id::SPECIAL_ATTACK_SPEED) << chosen;

  // A stage of a minute or more, once per run.
  m_controller->OnStageCompleteEvent(stage, 75.0);
  // The total already stands at 720 s after sixteen stages, so it cannot cross 600 s again. The
  // one new opening comes from the first 75 s stage; the second adds none.
  m_controller->OnStageCompleteEvent(stage, 75.0);
  EXPECT_EQ(m_boostSpecial->m_opened.size(), 2u);
}

TEST_F(OfferPopupsTest, ATotalOfExactly600SecondsDoesNotCross) {
  Own(Type::BOOST, "SOFT", 0);
  TestStage stage("COMMON", std::nullopt);
  for (int i = 0; i < 10; ++i) m_controller->OnStageCompleteEvent(stage, 50.0);  // 500 s
  m_controller->OnStageCompleteEvent(stage, 50.0);                              // 550 s
  // Crossing means below 600 s before the stage and above it after. Here 550 becomes 600, which is
  // not above; the next stage starts at 600, which is not below. Each stage also stays under a
  // minute, so the one-minute offer cannot open instead.
  m_controller->OnStageCompleteEvent(stage, 50.0);                              // exactly 600 s
  m_controller->OnStageCompleteEvent(stage, 50.0);                              // 650 s, but not from below 600
  EXPECT_TRUE(m_boostSpecial->m_opened.empty());
}

TEST_F(OfferPopupsTest, TheSpecialBoostOfferWaitsWhileABoostRunsOrWithoutBoosts) {
  TestStage stage("COMMON", std::nullopt);
  m_controller->OnStageCompleteEvent(stage, 75.0);
  EXPECT_TRUE(m_boostSpecial->m_opened.empty()) << "no boosts at all";
  Own(Type::BOOST, "SOFT", 30);
  // Set by hand so that the check after the next stage starts from a known value, whatever the
  // first stage did to the flag.
  m_controller->m_oneMinuteStateBoostPopupWasShownFlag = false;
  m_controller->OnStageCompleteEvent(stage, 75.0);
  EXPECT_TRUE(m_boostSpecial->m_opened.empty()) << "a boost runs";
  EXPECT_FALSE(m_controller->m_oneMinuteStateBoostPopupWasShownFlag) << "so the one-minute offer stays due";
  // Subscribed only now, after the boost was added, so the controller hears of its end but not of
  // its activation.
  m_controller->ToggleSubsToEvents(true);
  Own(Type::BOOST, "SOFT", -30);  // it ends
  EXPECT_EQ(m_boostSpecial->m_opened.size(), 1u);
  EXPECT_TRUE(m_log.Contains("BOOST ENDS: " + Ferrule::Item(Type::BOOST, "SOFT", 0).ToString()));
}

TEST_F(OfferPopupsTest, ARaidWithoutKeysOpensTheRaidBundleOffer) {
  const struct {
    const char* stageId;
    std::int32_t keys;
    bool owned;
    bool opens;
  } cases[] = {
      {"RAID_SOFT", 0, false, true},
      {"RAID_SOFT", 1, false, false},
      {"RAID_SOFT", 0, true, false},
      {"COMMON", 0, false, false},
      {"", 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stageId << " keys " << c.keys << " owned " << c.owned);
    CloseAll();
    // Adds the difference to the keys owned now, since the mode persists across rows: going from
    // the second row's one key to the third row's none adds -1.
    MainGameMode::Add(Ferrule::BigNum(Id::KEY_SOFT, c.keys - static_cast<std::int32_t>(MainGameMode::GetBigNumAmount(Id::KEY_SOFT).get_si())), true);
    SetOwned(Type::INAPP, Id::RAID, c.owned ? 1 : 0);
    TestStage stage(c.stageId, Ferrule::Item(Type::BIGNUM, Id::KEY_SOFT, 1));
    m_controller->OnStageEndPlayEvent(stage);
    EXPECT_EQ(Open(), c.opens ? Strings{"Offer_RAID"} : Strings{});
  }
}

TEST_F(OfferPopupsTest, MuchSoftCurrencyOffersTheAutomaticBuyOnceAndEndsTheForgeTrigger) {
  MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 3), true);  // guns bought: a price above 0
  const mpz_class price = OrvaneStatics::GetEquipmentCost(EquipmentData::EType::MERGE_OBJECT).amount;
  ASSERT_GT(price, 0);
  Ferrule::BigNum soft(Id::SOFT, 0);
  // One short of thirty times the price: at a price of 10 this is 299, where 300 is needed.
  soft.amount = price * 30 - 1;  // 29 times and a bit
  m_controller->OnBigNumChangeEvent(soft, soft);
  EXPECT_TRUE(m_autoItem->m_opened.empty());
  soft.amount = price * 30;
  m_controller->OnBigNumChangeEvent(soft, soft);
  EXPECT_EQ(m_autoItem->m_opened, Strings{"AUTO_BUY_MERGE_OBJECT"});
  m_controller->OnBigNumChangeEvent(soft, soft);
  EXPECT_EQ(m_autoItem->m_opened.size(), 1u) << "once per run";

  // A trillion parts is far beyond what the automatic forge offer needs, so only the automatic buy
  // offered earlier can be holding it back.
  Ferrule::BigNum parts(Id::PARTS, 0);
  parts.amount = mpz_class("1000000000000");
  m_controller->OnBigNumChangeEvent(parts, parts);
  EXPECT_EQ(m_autoItem->m_opened.size(), 1u) << "no automatic forge offer after the automatic buy's";
}

TEST_F(OfferPopupsTest, ManyPartsOfferTheAutomaticForgeUnlessOwned) {
  Ferrule::BigNum parts(Id::PARTS, 0);
  // The offer opens at fifty times the forge's cost: at one part each, 49 is too few and 50 is
  // enough.
  parts.amount = 49;  // the forge costs one part
  m_controller->OnBigNumChangeEvent(parts, parts);
  EXPECT_TRUE(m_autoItem->m_opened.empty());
  Own(Type::INAPP, Type::AUTO_FORGE, 1);
  parts.amount = 50;
  m_controller->OnBigNumChangeEvent(parts, parts);
  EXPECT_TRUE(m_autoItem->m_opened.empty()) << "owned";
  // The amount stays at 50, so only ownership has changed. The refused attempt did not use up the
  // trigger, as the offer opens now.
  SetOwned(Type::INAPP, Type::AUTO_FORGE, 0);
  m_controller->OnBigNumChangeEvent(parts, parts);
  EXPECT_EQ(m_autoItem->m_opened, Strings{"AUTO_FORGE_FORGE"});
}

TEST_F(OfferPopupsTest, AFullBoardOffersTheAutomaticMergeOncePerRun) {
  m_controller->OnNoFreeSlotsEvent(EquipmentData::EType::MERGE_OBJECT);
  // A second report, for another equipment type, adds no opening.
  m_controller->OnNoFreeSlotsEvent(EquipmentData::EType::FORGE_1);
  EXPECT_EQ(m_autoItem->m_opened, Strings{"AUTO_MERGE_MERGE_OBJECT"});
}

// The trigger has to treat a zero price apart: a plain test of amount against thirty times the
// price would hold here, since 1000000 is more than 0.
TEST_F(OfferPopupsTest, AZeroGunPriceNeverOffersTheAutomaticBuy) {
  // Before the first gun is bought its price is zero: the ratio is never reached.
  ASSERT_EQ(OrvaneStatics::GetEquipmentCost(EquipmentData::EType::MERGE_OBJECT).amount, 0);
  Ferrule::BigNum soft(Id::SOFT, 0);
  soft.amount = 1000000;
  m_controller->OnBigNumChangeEvent(soft, soft);
  EXPECT_TRUE(m_autoItem->m_opened.empty());
}

}  // namespace
}  // namespace game
