/*
 * Checks how forged kinds, levels and sprites are worked out, mostly by calling the static
 * generation functions with chosen random units. Generate_Routine draws the level first and the
 * sprite second; GenerateOffer draws a kind before each such pair. One test goes through Forge
 * instead, to show that the level bounds come from the worn piece. The expected numbers depend on
 * the shipped configuration, so a change to its sprite or rarity counts moves them.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/testing/forge_fixture.h"
#include "platform/engine/random/random_source.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Ferrule::Item;
using Kind = EquipmentData::EType;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The shipped tables: 26 sprites per forged kind and 5 rarities, so 5 levels per rarity step.
class ForgeGenerationTest : public testing::ForgeTest {
 protected:
  ForgeGenerationTest() { Start(); }
  // Replaces the stored stage; Add alone would raise it by a_stage, and the cases would build on
  // one another.
  void SetBestStage(std::int32_t a_stage) {
    MainGameMode::Remove(Item(Type::STAGE_MAX, Id::COMMON, MainGameMode::GetItemAmount(Type::STAGE_MAX, Id::COMMON)));
    MainGameMode::Add(Item(Type::STAGE_MAX, Id::COMMON, a_stage));
  }
};

TEST_F(ForgeGenerationTest, TheBestStageOpensTheLaterKinds) {
  struct Case {
    std::int32_t bestStage;
    std::vector<Kind> kinds;
  };
  const std::vector<Kind> three = {Kind::FORGE_1, Kind::FORGE_2, Kind::FORGE_3};
  // The cases sit at the thresholds: best stage 8 counts as 9 and keeps FORGE_4 closed, 9 counts
  // as 10 and opens it. The largest value checks that the + 1 does not overflow and close the
  // later kinds again.
  const Case cases[] = {
      {0, three},
      {8, three},
      {9, {Kind::FORGE_1, Kind::FORGE_2, Kind::FORGE_3, Kind::FORGE_4}},
      {49, {Kind::FORGE_1, Kind::FORGE_2, Kind::FORGE_3, Kind::FORGE_4, Kind::FORGE_5}},
      {99, {Kind::FORGE_1, Kind::FORGE_2, Kind::FORGE_3, Kind::FORGE_4, Kind::FORGE_5, Kind::FORGE_6}},
      {std::numeric_limits<std::int32_t>::max(),
       {Kind::FORGE_1, Kind::FORGE_2, Kind::FORGE_3, Kind::FORGE_4, Kind::FORGE_5, Kind::FORGE_6}},
  };
  for (const Case& test : cases) {
    SetBestStage(test.bestStage);
    EXPECT_THAT(ForgeController::GetAvailableEquipmentTypesForGeneration(), ElementsAreArray(test.kinds))
        << "best stage " << test.bestStage;
  }
}

TEST_F(ForgeGenerationTest, TheLevelStaysNearTheBoundsWhileTheSpriteShowsTheRolledRarity) {
  struct Case {
    const char* what;
    std::int32_t rarity;
    std::pair<std::int32_t, std::int32_t> bounds;
    std::int32_t lowestLevel, highestLevel;  // the draws at either end of the range
    std::int32_t lowestSprite, highestSprite;
  };
  // For worn 6 the band is [5, 10) and the bounds [4, 9), which leaves levels 5 .. 8. For worn 30
  // the bounds start above the band, so both ends become 10, one past the band's last level 9, and
  // the empty range gives its start.
  const Case cases[] = {
      {"nothing worn, rarity 0", 0, {1, 3}, 1, 2, 1, 4},
      {"nothing worn, rarity 2", 2, {1, 3}, 3, 3, 10, 14},
      {"worn 12, band 10 .. 14 around it", 2, {10, 15}, 10, 14, 10, 14},
      {"worn 6, band 5 .. 9 overlapping", 1, {4, 9}, 5, 8, 5, 9},
      {"worn 4, band 15 .. 19 wholly above", 3, {2, 7}, 7, 7, 15, 19},
      {"worn 30, band 5 .. 9 wholly below", 1, {28, 33}, 10, 10, 5, 9},
      {"worn at the top of the range", 4, {std::numeric_limits<std::int32_t>::max() - 2, std::numeric_limits<std::int32_t>::max()},
       25, 25, 20, 24},
  };
  for (const Case& test : cases) {
    m_random.PushUnits({0.0f, 0.0f});
    const Item low = ForgeController::Generate_Routine(Kind::FORGE_4, test.rarity, test.bounds, m_random);
    // A unit of 1 gives the last value below the open end, such as 14 in [10, 15), never the end
    // itself.
    m_random.PushUnits({1.0f, 1.0f});
    const Item high = ForgeController::Generate_Routine(Kind::FORGE_4, test.rarity, test.bounds, m_random);
    EXPECT_EQ(low, Item("EQUIPMENT", "FORGE_4", test.lowestLevel, test.lowestSprite)) << test.what;
    EXPECT_EQ(high, Item("EQUIPMENT", "FORGE_4", test.highestLevel, test.highestSprite)) << test.what;
  }
}

TEST_F(ForgeGenerationTest, AForgedPieceTakesItsBoundsFromThePieceWornOfItsKind) {
  UseQueue({});
  GiveParts(3);
  struct Case {
    std::optional<std::int32_t> worn;
    std::int32_t level;
  };
  // At forge level 0 only rarity 0 (levels 1 .. 4) is open; a level draw of 0 takes the
  // bottom of [max(1, worn − 2), min(5, worn + 3)), or of [1, 3) with nothing worn.
  const Case cases[] = {{std::nullopt, 1}, {5, 3}, {40, 5}};
  // For worn 5 the range is [3, 5), so the level is 3. For worn 40 the bounds [38, 43) lie above
  // the band, both ends become 5, and so does the level.
  for (const Case& test : cases) {
    Wear(Kind::FORGE_1, test.worn);
    // The kind unit 0 selects FORGE_1, the kind just dressed. The rarity unit 1 is the highest
    // possible, yet still gives rarity 0 at this forge level.
    m_random.PushUnits({0.5f, 0.0f, 1.0f, 0.0f, 0.0f});
    Forge().Forge();
    EXPECT_EQ(Forge().ItemForSale()->amount, test.level) << "worn " << test.worn.value_or(0);
    Forge().SellItem();
  }
}

TEST_F(ForgeGenerationTest, AnOfferHoldsDistinctKindsOneLevelAboveTheBetterOfBandStartAndWornLevel) {
  SetBestStage(99);
  Wear(Kind::FORGE_2, 7);   // inside rarity 1's band 5 .. 9: the offer piece is level 8
  Wear(Kind::FORGE_5, 12);  // above the band: capped at its end, level 10
  // Kind draws pick FORGE_2 (index 1), FORGE_5 (index 3 of the remaining five), FORGE_1.
  m_random.PushUnits({1.0f / 6, 0.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  // FORGE_1 has nothing worn, so its base is the band start 5 and its level 6. FORGE_5 would want
  // level 13, but the band [5, 10) caps it at 10.
  const std::vector<Item> offer = ForgeController::GenerateOffer(3, 1, m_random);
  EXPECT_THAT(offer, ElementsAre(Item("EQUIPMENT", "FORGE_2", 8, 5), Item("EQUIPMENT", "FORGE_5", 10, 5),
                                 Item("EQUIPMENT", "FORGE_1", 6, 5)));

  // The fixed seed keeps the 50 rounds repeatable. A chosen kind leaves the list of choices, so
  // six pieces use up all six kinds without a repeat.
  engine::RandomSource seeded(11);
  Ferrule::EngineRandom random(&seeded);
  for (int round = 0; round < 50; ++round) {
    std::set<std::string> kinds;
    for (const Item& piece : ForgeController::GenerateOffer(6, 2, random)) kinds.insert(piece.id);
    ASSERT_EQ(kinds.size(), 6u) << "six pieces of six kinds";
  }
  // Asking for exactly as many pieces as there are kinds empties the list without counting as an
  // error.
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(ForgeGenerationTest, AnOfferOfMoreKindsThanAvailableIsShortAndReported) {
  EXPECT_THAT(ForgeController::GenerateOffer(0, 1, m_random), IsEmpty());
  EXPECT_THAT(ForgeController::GenerateOffer(-3, 1, m_random), IsEmpty());
  EXPECT_THAT(m_log.Errors(), IsEmpty());
  // The fourth pass finds no kind left, logs the error and returns the three pieces already made.
  EXPECT_EQ(ForgeController::GenerateOffer(4, 1, m_random).size(), 3u) << "only three kinds at the start";
  EXPECT_THAT(m_log.Errors(), ElementsAre("Something went wrong here! Please fix it!"));
}

}  // namespace
}  // namespace game
