/*
 * Completes offers by product id and checks what the player ends up with: items, big numbers,
 * equipped pieces, the purchase flag and the saved record. Each test prepares the configuration,
 * the stored forge record or the fake controllers, then calls OfferCompletion::Complete, which
 * reaches the running mode. The fakes write their calls to a shared journal, so tests compare both
 * the effects and their order, with the saves last. Fallbacks are told apart by the errors they
 * log.
 */
#include <gmock/gmock.h>

#include "framework/items/item_json.h"
#include "framework/items/items_list.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/testing/game_core_fixture.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using Ferrule::Item;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Play has to be running before an offer completes. The journal and the log are cleared after
// start-up, since tests compare them entry by entry and the controllers' begin calls would
// otherwise come first.
class OfferRewardsTest : public testing::GameCoreTest {
 protected:
  OfferRewardsTest() {
    StartPlaying();
    Journal().clear();
    m_log.Clear();
  }
  std::vector<std::string> Errors() const { return m_log.Errors(); }
};

// Each call trips one half of the guard: a failed result with a good id, then a good result with
// an empty id. Both must stop before the flag is set.
TEST_F(OfferRewardsTest, AnOfferThatFailedOrHasNoIdGrantsNothingNotEvenTheFlag) {
  OfferCompletion::Complete(Constants::InApps::AUTO_BUY, false);
  OfferCompletion::Complete("", true);
  EXPECT_FALSE(GameInstance::HasAnyPurchases());
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, "AUTO_BUY"), 0);
  EXPECT_EQ(StoredRecord(Constants::SaveKey::MAIN_ITEM_STORE), "") << "and nothing is saved";
}

TEST_F(OfferRewardsTest, TheFirstOfferSetsThePurchaseFlagForGoodAndEveryOfferSaves) {
  EXPECT_FALSE(GameInstance::HasAnyPurchases());
  // No handler knows this id, so the flag and the save seen below can't come from a grant.
  OfferCompletion::Complete("no.such.product", true);
  EXPECT_TRUE(GameInstance::HasAnyPurchases());
  EXPECT_NE(StoredRecord(Constants::SaveKey::MAIN_ITEM_STORE), "");
  OfferCompletion::Complete(Constants::InApps::AUTO_BUY, false);
  EXPECT_TRUE(GameInstance::HasAnyPurchases());
  EXPECT_THAT(Errors(), IsEmpty()) << "an id nobody holds grants nothing, quietly";
}

TEST_F(OfferRewardsTest, ThePartnerOfferAddsALevelToTheStoredPartnerEvenWhenOwned) {
  GameInstance::SetCurrentInAppPartnerPurchaseProgress("P7");
  MainGameMode::Add(Item(Type::PARTNER, "P7", 1));
  MainGameMode::Add(Item(Type::BOOST, "P7", 1));  // multipliers never apply to partners
  // The stored partner stands at 1 and the offer adds 1, giving 2. A search for an unowned partner
  // would have picked another one.
  OfferCompletion::Complete(Constants::InApps::PARTNER, true);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER, "P7"), 2);
  EXPECT_EQ(GameInstance::CurrentInAppPartnerPurchaseProgress(), "P7") << "the stored id stays";
}

TEST_F(OfferRewardsTest, WithoutAStoredPartnerTheFirstUnownedOfRarityTwoThenOneIsGranted) {
  const std::optional<std::vector<const PartnerData*>> rarityTwo = Configs().partners.GetByRarity(2);
  const std::optional<std::vector<const PartnerData*>> rarityOne = Configs().partners.GetByRarity(1);
  ASSERT_TRUE(rarityTwo && rarityOne);
  // Owning the first partner of rarity 2 makes the second one the first unowned, which is the one
  // expected below.
  MainGameMode::Add(Item(Type::PARTNER, rarityTwo->front()->id, 1));
  OfferCompletion::Complete(Constants::InApps::PARTNER, true);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER, (*rarityTwo)[1]->id), 1);
  EXPECT_THAT(Errors(), IsEmpty());

  // Some of these are already owned and simply gain a level. Only an amount above 0 matters to the
  // search, so rarity 2 is now exhausted and rarity 1 is used, with one error.
  for (const PartnerData* partner : *rarityTwo) MainGameMode::Add(Item(Type::PARTNER, partner->id, 1));
  OfferCompletion::Complete(Constants::InApps::PARTNER, true);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PARTNER, rarityOne->front()->id), 1);
  EXPECT_THAT(Errors(), ElementsAre("Something went wrong here! Please fix it!!!"));

  for (const PartnerData* partner : *rarityOne) MainGameMode::Add(Item(Type::PARTNER, partner->id, 1));
  // The error of the previous step is cleared so that the two expected now, one for each rarity,
  // belong to this offer alone.
  m_log.Clear();
  OfferCompletion::Complete(Constants::InApps::PARTNER, true);
  EXPECT_THAT(Errors(), ElementsAre("Something went wrong here! Please fix it!!!", "Something went wrong here! Please fix it!!!"));
}

TEST_F(OfferRewardsTest, TheGeneralConfigurationsListComesBeforeAShopEntryOfTheSameId) {
  auto entry = std::make_shared<ShopEntryData>();
  entry->id = Constants::InApps::AUTO_BUY;
  // An amount of 999 would show at once if the shop entry were granted as well as, or instead of,
  // the general list.
  entry->reward = {Item(Type::BIGNUM, Id::HARD, 999)};
  Configs().shop.data->push_back(entry);
  Configs().shop.OnEnableRoutine();
  MainGameMode::Add(Item(Type::INAPP, "BOOST_HARD", 1));

  OfferCompletion::Complete(Constants::InApps::AUTO_BUY, true);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, "AUTO_BUY"), 1);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::HARD), 0) << "the shop entry is not granted";
  EXPECT_THAT(Journal(), ElementsAre("cells.save", "boosts.save")) << "no bundle timer, then the save";
}

TEST_F(OfferRewardsTest, AShopEntryGrantsItsRewardsWithoutTheMultiplierAndExtendsEachBundleItsRewardsName) {
  auto entry = std::make_shared<ShopEntryData>();
  entry->id = "bundle_double";
  // The AFK bundle is listed twice on purpose, around another reward: two timer calls and an
  // amount of 2 prove that rewards are handled one by one. The 50 must stay 50 although BOOST_HARD
  // is owned.
  entry->reward = {Item(Type::INAPP, Id::AFK, 1), Item(Type::BIGNUM, Id::HARD, 50), Item(Type::INAPP, Id::AFK, 1)};
  Configs().shop.data->push_back(entry);
  Configs().shop.OnEnableRoutine();
  MainGameMode::Add(Item(Type::INAPP, "BOOST_HARD", 1));

  OfferCompletion::Complete("bundle_double", true);
  EXPECT_THAT(Journal(), ElementsAre("daily.timer AFK", "daily.timer AFK", "cells.save", "boosts.save"))
      << "twice: 60 days in all";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::AFK), 2);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::HARD), 50);
}

TEST_F(OfferRewardsTest, AForgeOfferEquipsEachPieceAndPaysItsSellProfitSkippingWhatCannotBePlaced) {
  Ferrule::ItemsList offer;
  // The bad id sits in the middle, so FORGE_3 being placed shows that the loop continues after a
  // failure.
  offer.items = {Item(Type::EQUIPMENT, "FORGE_1", 4, 2), Item(Type::EQUIPMENT, "NOT_A_KIND", 4, 2),
                 Item(Type::EQUIPMENT, "FORGE_3", 6, 1)};
  ASSERT_TRUE(Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::CURRENT_FORGE_OFFER, offer));
  MainGameMode::Add(Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 12));  // the first guns are free
  const Ferrule::BigNum profit = OrvaneStatics::GetEquipmentSellProfit();
  ASSERT_GT(profit.amount, 0);
  // Only the difference is checked, so whatever the player already holds of this currency doesn't
  // matter. Two placed pieces out of three pay twice the profit.
  const mpz_class before = MainGameMode::GetBigNumAmount(profit.id);

  OfferCompletion::Complete("velmora.forge_offer", true);
  EXPECT_THAT(Journal(), ElementsAre("cells.set FORGE_1", "cells.set FORGE_3", "forge.new-offer", "cells.save", "boosts.save"));
  EXPECT_THAT(Errors(), ElementsAre("Something went wrong! Please fix it!!!"));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(profit.id) - before, 2 * profit.amount);
  // The whole item is compared, so the amount and the last value of the stored piece must reach
  // the slot along with its id.
  EXPECT_EQ(m_fakes.cells->m_equipped.at(EquipmentData::EType::FORGE_3), offer.items[2]);
}

TEST_F(OfferRewardsTest, AForgeOfferWithoutAStoredRecordTakesTheCurrentOfferOrANewOne) {
  // No record was saved in this test, so the read fails and the forge's current offer is used.
  m_fakes.forge->m_currentOffer = std::vector<Item>{Item(Type::EQUIPMENT, "FORGE_2", 3, 0)};
  OfferCompletion::Complete("velmora.forge_offer", true);
  EXPECT_THAT(Errors(), ElementsAre("FORGE OFFER -> Unable to load reward! Generate the new one!"));
  EXPECT_THAT(Journal(), ElementsAre("cells.set FORGE_2", "forge.new-offer", "cells.save", "boosts.save"));

  Journal().clear();
  // An empty list, unlike a missing one, still has a value. It must lead to a generated offer of 3
  // pieces of rarity 1 all the same.
  m_fakes.forge->m_currentOffer = std::vector<Item>{};
  OfferCompletion::Complete("velmora.forge_offer", true);
  EXPECT_THAT(Journal(), ElementsAre("forge.generate 3 1", "cells.set FORGE_1", "cells.set FORGE_2", "cells.set FORGE_3",
                                     "forge.new-offer", "cells.save", "boosts.save"));
}

TEST_F(OfferRewardsTest, OffersAreGrantedOnlyWhilePlaying) {
  MainGameMode* mode = m_mode.Get();
  // Destroying the owner ends the mode. The flag is the first thing a completed purchase sets, so
  // finding it unset shows that the offer never got that far.
  engine::Destroy(&mode->Owner(), true);
  OfferCompletion::Complete(Constants::InApps::AUTO_BUY, true);
  EXPECT_FALSE(GameInstance::HasAnyPurchases());
}

}  // namespace
}  // namespace game
