/*
 * Checks the income multiplier through the mode's static calls, with play already begun. The table
 * test empties the stores, puts in the owned items, adds one thing and compares what is then held.
 * The other tests look at the sum of terms itself, the amount reported back to the caller, and
 * gains beyond the 32-bit range.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/game_core_fixture.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using Ferrule::Item;

class IncomeMultiplierTest : public testing::GameCoreTest {
 protected:
  // GoogleTest builds a new fixture for each test, so each starts with loaded stores; without them
  // additions would do nothing and reads give 0.
  IncomeMultiplierTest() { StartPlaying(); }
};

struct IncomeCase {
  const char* name;
  std::vector<Item> owned;  // in the store before the addition
  Item added;
  bool doNotModify;
  // This is the whole amount held afterwards, base included, since the stores start empty: 10
  // experience with a + 2 boost gives 30, not 20.
  std::int32_t expectedGain;  // of the item, or of the big number an Item "BIGNUM" stands for
};

TEST_F(IncomeMultiplierTest, EachTermAppliesAsConfiguredOnlyToBigNumbersAndExperience) {
  const Item xp0(Type::PLAYER, Id::XP, 0);
  const Item xp10(Type::PLAYER, Id::XP, 10);
  // Terms are summed before they multiply: boost 2 and VIP 3 make 5, so 10 becomes 10 + 50 = 60.
  // The level and partner rows own a boost with the very id that is added, so it is the item's
  // type that keeps the bonus away, not a lack of terms.
  const IncomeCase cases[] = {
      {"no term: experience unchanged", {}, xp0, false, 0},
      {"any positive multiplier adds at least 1 experience", {Item(Type::UPGRADE, "INCOME_MF_XP", 1)}, xp0, false, 1},
      {"0.05 × 10 = 0.5 rounds to 0, so 1 is added", {Item(Type::UPGRADE, "INCOME_MF_XP", 1)}, xp10, false, 11},
      {"0.1 × 25 = 2.5 rounds half to even", {Item(Type::UPGRADE, "INCOME_MF_XP", 2)}, Item(Type::PLAYER, Id::XP, 25), false, 27},
      {"partner income 0.02 a level", {Item(Type::PARTNER_MF, "INCOME_MF_XP", 25)}, xp10, false, 15},
      {"active boost + 2", {Item(Type::BOOST, Id::XP, 1)}, xp10, false, 30},
      {"bought boost + 4", {Item(Type::INAPP, "BOOST_XP", 1)}, xp10, false, 50},
      {"VIP + 3 for experience", {Item(Type::INAPP, Id::VIP, 1)}, xp10, false, 40},
      {"pet skill 1 + 2", {Item(Type::PET_SKILL, "1", 1)}, xp10, false, 30},
      {"terms add up", {Item(Type::BOOST, Id::XP, 1), Item(Type::INAPP, Id::VIP, 1)}, xp10, false, 60},
      {"a term counts from 1: 0 levels give nothing", {Item(Type::BOOST, Id::XP, 0)}, xp10, false, 10},
      {"not modified when asked", {Item(Type::BOOST, Id::XP, 1)}, xp10, true, 10},
      {"other player items never", {Item(Type::BOOST, Id::LEVEL, 1)}, Item(Type::PLAYER, Id::LEVEL, 10), false, 10},
      {"partners never", {Item(Type::BOOST, "7", 1)}, Item(Type::PARTNER, "7", 1), false, 1},
      {"soft currency with VIP: 100 + 300", {Item(Type::INAPP, Id::VIP, 1)}, Item(Type::BIGNUM, Id::SOFT, 100), false, 400},
      {"VIP is only for experience and soft", {Item(Type::INAPP, Id::VIP, 1)}, Item(Type::BIGNUM, Id::PARTS, 100), false, 100},
      {"every big number gets the pet skill", {Item(Type::PET_SKILL, "1", 1)}, Item(Type::BIGNUM, Id::SPHERE, 100), false, 300},
      {"big numbers: 0.15 → 15 %", {Item(Type::UPGRADE, "INCOME_MF_SOFT", 3)}, Item(Type::BIGNUM, Id::SOFT, 100), false, 115},
  };
  for (const IncomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ferrule::ItemStore* store = m_mode->Store();
    // Both stores are emptied for each row, or the VIP or boost of an earlier row would add its
    // term to the next.
    store->Clear();
    m_mode->BigStore()->ReplaceData(nullptr);
    // Owned items go straight into the store, so the multiplier cannot change the set-up.
    for (const Item& item : c.owned) store->Add(item);
    MainGameMode::Add(c.added, c.doNotModify);
    if (c.added.type == Type::BIGNUM) {
      EXPECT_EQ(MainGameMode::GetBigNumAmount(c.added.id), c.expectedGain);
    } else {
      EXPECT_EQ(MainGameMode::GetItemAmount(c.added.type, c.added.id), c.expectedGain);
    }
  }
}

TEST_F(IncomeMultiplierTest, TheMultiplierOfAnIdSumsInSinglePrecision) {
  EXPECT_EQ(MainGameMode::GetIncomeMfForItemById(""), 0.0f);
  MainGameMode::Add(Item(Type::UPGRADE, "INCOME_MF_SOFT", 3));
  MainGameMode::Add(Item(Type::PARTNER_MF, "INCOME_MF_SOFT", 2));
  MainGameMode::Add(Item(Type::INAPP, Id::VIP, 1));
  // EXPECT_EQ compares floats exactly, so the expected value uses float literals and adds them in
  // the code's order: upgrade, partner, VIP. Doubles or another order could differ in the last
  // bit.
  EXPECT_EQ(MainGameMode::GetIncomeMfForItemById(Id::SOFT), 0.05f * 3.0f + 0.02f * 2.0f + 3.0f);
  // The upgrade and partner items name soft currency, and VIP counts only for experience and soft,
  // so parts gets nothing.
  EXPECT_EQ(MainGameMode::GetIncomeMfForItemById(Id::PARTS), 0.0f);
}

TEST_F(IncomeMultiplierTest, TheAddWithTheActualAmountReportsWhatWasAdded) {
  // A new game may already hold soft currency, so the gain is measured from this reading.
  const mpz_class before = MainGameMode::GetBigNumAmount(Id::SOFT);
  std::optional<Ferrule::BigNum> added;
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 100), added);
  ASSERT_TRUE(added);
  EXPECT_EQ(*added, Ferrule::BigNum(Id::SOFT, 100)) << "no multiplier: the caller's number";
  MainGameMode::Add(Item(Type::INAPP, Id::VIP, 1));
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 100), added);
  ASSERT_TRUE(added);
  // 100 + 3 × 100 = 400. The optional still held 100 from the first call, so this also shows that
  // it is replaced.
  EXPECT_EQ(*added, Ferrule::BigNum(Id::SOFT, 400));
  // Both additions together: 100 without a multiplier, then 400 with VIP.
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT) - before, 500);
}

TEST_F(IncomeMultiplierTest, ExperienceBeyondThe32BitRangeSaturatesInsteadOfWrapping) {
  MainGameMode::Add(Item(Type::BOOST, Id::XP, 1));
  // The bonus is 2 × 2,000,000,000 = 4,000,000,000, still below the 2^32 bound, and the sum of
  // 6,000,000,000 is past the 32-bit maximum of 2,147,483,647.
  MainGameMode::Add(Item(Type::PLAYER, Id::XP, 2'000'000'000));
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PLAYER, Id::XP), std::numeric_limits<std::int32_t>::max());
  EXPECT_FALSE(m_log.Errors().empty()) << "the saturation is logged";

  m_mode->Store()->Clear();
  // Clear removed the boost as well, so it is added again.
  MainGameMode::Add(Item(Type::BOOST, Id::XP, 1));
  // The bonus works out at -4,000,000,000 and the minimum lifts it to 1, so the loss is not
  // multiplied.
  MainGameMode::Add(Item(Type::PLAYER, Id::XP, -2'000'000'000));
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PLAYER, Id::XP), -2'000'000'000 + 1) << "a negative gain still adds at least 1";
}

}  // namespace
}  // namespace game
