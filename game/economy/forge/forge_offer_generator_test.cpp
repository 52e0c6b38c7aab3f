/*
 * Drives the offer generator with one-second frames and checks when the offer is renewed, which
 * rarity it asks for, and what becomes of the count when a purchase renews the offer or the board
 * is gone. The constructor starts play, so each test begins before the first tick. Rarity is read
 * back from each piece's max, its sprite number.
 */
#include "game/economy/forge/forge_offer_generator.h"

#include <gmock/gmock.h>

#include <set>

#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/forge/testing/forge_fixture.h"

namespace game {
namespace {

using ::testing::Each;
using ::testing::Field;
using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Lt;
using ::testing::SizeIs;
using Ferrule::Item;
using Kind = EquipmentData::EType;
using testing::Journal;

// With the shipped tables a rarity step is 5 levels, so rarity n shows sprites 5n .. 5n + 4
// (rarity 0 from sprite 1), and the highest of the 5 rarities is 4.
class ForgeOfferGeneratorTest : public testing::ForgeTest {
 protected:
  ForgeOfferGeneratorTest() { Start(); }
  void Tick(int a_count = 1) { Frames(a_count, 1.0); }
  // Rarity 2 accepts sprites 10 to 14. For rarity 0 the lower bound would be 0, so it is lifted to
  // 1.
  static auto OfRarity(std::int32_t a_rarity) {
    return Each(Field(&Item::max, AllOf(Ge(std::max(5 * a_rarity, 1)), Lt(5 * a_rarity + 5))));
  }
  // Needs an existing offer, as the optional is not checked. The reference follows the generator's
  // state, so copy it to compare across a renewal.
  const std::vector<Item>& Offer() const { return *m_offers->CurrentOffer(); }
};

TEST_F(ForgeOfferGeneratorTest, TheFirstOfferComesOneTickAfterPlayBeginsAndTheNextAnHourOfPlayLater) {
  EXPECT_FALSE(Offers().CurrentOffer()) << "no tick since play began";
  Tick();
  ASSERT_TRUE(Offers().CurrentOffer());
  EXPECT_THAT(Offer(), SizeIs(3));
  EXPECT_THAT(Offer(), OfRarity(1)) << "nothing worn: rarity 1";
  EXPECT_EQ(Offers().RemainedSeconds(), 3600);

  // A worn piece of rarity 1 asks for rarity 2, but only at the renewal.
  Wear(Kind::FORGE_3, 8);
  // The first tick set the count to 3600, so 3599 more bring it down to 1.
  Tick(3599);
  EXPECT_THAT(Offer(), OfRarity(1)) << "3600 ticks after play began";
  EXPECT_EQ(Offers().RemainedSeconds(), 1);
  Tick();
  EXPECT_THAT(Offer(), OfRarity(2)) << "3601 ticks after play began";
  EXPECT_EQ(Offers().RemainedSeconds(), 3600);
}

TEST_F(ForgeOfferGeneratorTest, TheOfferRarityIsOneAboveTheBestWornPieceCappedAtTheHighest) {
  struct Case {
    std::vector<std::pair<Kind, std::int32_t>> worn;
    std::int32_t rarity;
  };
  // Levels 1 to 5 are rarity 0 and 6 to 10 rarity 1, so level 21 is already rarity 4 and meets the
  // cap.
  const Case cases[] = {
      {{}, 1},
      {{{Kind::FORGE_1, 5}, {Kind::FORGE_6, 6}}, 2},  // levels 5 and 6: rarities 0 and 1
      {{{Kind::FORGE_2, 21}}, 4},
      {{{Kind::FORGE_2, 25}}, 4},  // already the highest rarity
      {{{Kind::FORGE_4, 900}}, 4},
  };
  for (const Case& test : cases) {
    // Strips every kind, so that pieces from the case before cannot raise the best rarity.
    for (const Kind kind : EquipmentData::kForgedKinds) Wear(kind, std::nullopt);
    for (const auto& [kind, level] : test.worn) Wear(kind, level);
    ASSERT_TRUE(Offers().GenerateNewOffer());
    EXPECT_THAT(Offer(), OfRarity(test.rarity)) << "rarity " << test.rarity;
    std::set<std::string> kinds;
    // A repeated kind would collapse in the set and leave fewer than three.
    for (const Item& piece : Offer()) kinds.insert(piece.id);
    EXPECT_EQ(kinds.size(), 3u) << "three distinct kinds";
  }
}

TEST_F(ForgeOfferGeneratorTest, TheForgeHandsOutTheOfferAndABoughtOfferIsWornAndRenewed) {
  Tick();
  IForgeController* forge = MainGameMode::Live()->FController();
  ASSERT_EQ(forge, m_forge.Get());
  ASSERT_EQ(ForgeController::Live(), m_forge.Get());
  // A copy, because completing the offer renews what Offer() refers to.
  const std::vector<Item> offered = Offer();
  EXPECT_EQ(forge->CurrentOffer(), offered);

  // Without the record that the popup writes, the grant falls back to the current offer.
  OfferCompletion::Complete("orvane.forge_offer", true);
  for (const Item& piece : offered) {
    const Item* worn = m_fakes.cells->GetEquippedItem(*EquipmentData::Parse(piece.id), 0);
    ASSERT_NE(worn, nullptr) << piece.id;
    EXPECT_EQ(*worn, piece);
  }
  EXPECT_THAT(Offer(), OfRarity(2)) << "renewed above the pieces now worn";
  EXPECT_EQ(Offers().RemainedSeconds(), 3600) << "without resetting the hour";
}

TEST_F(ForgeOfferGeneratorTest, WithoutTheBoardNoOfferIsMadeAndTheCountWaitsAtZero) {
  engine::Destroy(m_fakes.cells.Get(), true);
  // Each tick lifts the count from −1 back to 0 and then fails to build, as GenerateNewOffer needs
  // the board.
  Tick(5);
  EXPECT_FALSE(Offers().CurrentOffer());
  EXPECT_EQ(Offers().RemainedSeconds(), 0);
  EXPECT_FALSE(m_forge->GenerateNewOffer());
}

}  // namespace
}  // namespace game
