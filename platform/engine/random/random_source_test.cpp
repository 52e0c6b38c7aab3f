/*
 * Checks how 64-bit words become numbers, points, shuffles and GUIDs, in two ways. FixedWords
 * feeds the lowest or highest word to pin the exact ends of the ranges and the number of draws,
 * while seeded sources check averages, spread and repeatability. The seeds are fixed, so the
 * statistical checks come out the same on each run. The last test works on the program-wide source
 * and leaves it seeded with 0.
 */
#include "platform/engine/random/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/random/global_random.h"

namespace engine {
namespace {

constexpr std::uint64_t kLowest = 0;
constexpr std::uint64_t kHighest = ~std::uint64_t{0};

// A source that always draws the same word, and counts how often it was asked.
struct FixedWords {
  // The lambda keeps a pointer to this object, so a FixedWords must stay where it was built: the
  // source of a copy would go on counting in the old one.
  explicit FixedWords(std::uint64_t a_word)
      : source([this, a_word] {
          ++draws;
          return a_word;
        }) {}
  int draws = 0;
  RandomSource source;
};

// With the highest word the offset is span - 1: for {-5, 5} the span is 10, the offset 9 and the
// result 4. {-1, INT_MAX} has a span of 2^31, too wide for an int, so it depends on the 64-bit
// subtraction.
TEST(RandomIntInRange, LowestAndHighestWordsReachBothEndsOfTheHalfOpenRange) {
  const struct {
    int min, maxExclusive;
  } cases[] = {{0, 1}, {0, 10}, {-5, 5}, {7, 8}, {INT_MIN, INT_MAX}, {-1, INT_MAX}, {INT_MIN, INT_MIN + 2}};
  for (const auto& c : cases) {
    FixedWords low(kLowest), high(kHighest);
    EXPECT_EQ(low.source.IntInRange(c.min, c.maxExclusive), c.min) << c.min << ".." << c.maxExclusive;
    EXPECT_EQ(high.source.IntInRange(c.min, c.maxExclusive), c.maxExclusive - 1) << c.min << ".." << c.maxExclusive;
  }
}

// The early return comes before NextWord, so such a call leaves the results of later calls
// unchanged.
TEST(RandomIntInRange, AnEmptyOrReversedRangeGivesTheLowerArgumentWithoutDrawing) {
  const struct {
    int min, maxExclusive;
  } cases[] = {{3, 3}, {5, 2}, {0, INT_MIN}, {INT_MAX, INT_MAX}, {-1, -7}};
  for (const auto& c : cases) {
    FixedWords words(kHighest);
    EXPECT_EQ(words.source.IntInRange(c.min, c.maxExclusive), c.min);
    EXPECT_EQ(words.draws, 0);
  }
}

TEST(RandomIntInRange, EveryValueComesUpEquallyOften) {
  RandomSource source(12345);
  std::vector<int> counts(10, 0);
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(source.IntInRange(0, 10))];
  // About 10000 hits are expected for a value; the allowed 500 is over five standard deviations
  // (about 95 each).
  for (const int count : counts) EXPECT_NEAR(count, kDraws / 10, kDraws / 10 / 20);  // within 5 %
}

TEST(RandomFloatInRange, LowestAndHighestWordsGiveExactlyTheTwoEnds) {
  // The width of {-3.0e38f, 3.0e38f} would overflow a float, which the weighted form in double
  // avoids. {5.0f, -5.0f} shows that the lowest word gives the first argument, not the smaller
  // one.
  const struct {
    float a, b;
  } cases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {0.1f, 0.3f}, {-3.0e38f, 3.0e38f}, {5.0f, -5.0f}, {1e-30f, 1e-29f}, {4.0f, 4.0f}};
  for (const auto& c : cases) {
    FixedWords low(kLowest), high(kHighest);
    EXPECT_EQ(low.source.FloatInRange(c.a, c.b), c.a) << c.a << ".." << c.b;
    EXPECT_EQ(high.source.FloatInRange(c.a, c.b), c.b) << c.a << ".." << c.b;
  }
  FixedWords low(kLowest), high(kHighest);
  EXPECT_EQ(low.source.UnitFloat(), 0.0f);
  EXPECT_EQ(high.source.UnitFloat(), 1.0f);
}

TEST(RandomFloatInRange, StaysInsideTheRangeAndSpreadsEvenly) {
  RandomSource source(7);
  double sum = 0.0;
  constexpr int kDraws = 50000;
  for (int i = 0; i < kDraws; ++i) {
    const float value = source.FloatInRange(0.1f, 0.3f);
    ASSERT_GE(value, 0.1f);
    ASSERT_LE(value, 0.3f);
    sum += value;
  }
  EXPECT_NEAR(sum / kDraws, 0.2, 0.002);
}

TEST(RandomGeometry, DiscPointsAreInsideAndUniformByArea) {
  RandomSource source(99);
  double radiusSum = 0.0;
  int quadrants[4] = {0, 0, 0, 0};
  constexpr int kDraws = 50000;
  for (int i = 0; i < kDraws; ++i) {
    const Vec2 p = source.PointInUnitDisc();
    // x and y are rounded to float separately, so a point on the rim may measure slightly over 1.
    ASSERT_LE(p.Length(), 1.0f + 1e-6f);
    radiusSum += p.Length();
    // Negative x adds 1 and negative y adds 2, so (-0.3, -0.4) counts in quadrant 3.
    ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
  }
  // Uniform over the area puts the mean distance from the centre at 2/3 (uniform radius: 1/2).
  EXPECT_NEAR(radiusSum / kDraws, 2.0 / 3.0, 0.01);
  for (const int count : quadrants) EXPECT_NEAR(count, kDraws / 4, kDraws / 4 / 20);
}

TEST(RandomGeometry, SphereDirectionsHaveUnitLengthAndCoverTheSphereEvenly) {
  RandomSource source(5);
  // A mean z of 0 would also come from points crowded at both poles; the mean of |z| tells the
  // cases apart, being 1 there and 0.5 for an even spread.
  double zSum = 0.0, absZSum = 0.0, xSum = 0.0;
  constexpr int kDraws = 50000;
  for (int i = 0; i < kDraws; ++i) {
    const Vec3 d = source.DirectionOnUnitSphere();
    ASSERT_NEAR(d.Length(), 1.0f, 1e-5f);
    zSum += d.z;
    absZSum += std::fabs(d.z);
    xSum += d.x;
  }
  EXPECT_NEAR(zSum / kDraws, 0.0, 0.01);
  EXPECT_NEAR(xSum / kDraws, 0.0, 0.01);
  EXPECT_NEAR(absZSum / kDraws, 0.5, 0.01);  // heights of a uniform sphere are uniform in [-1, 1]
}

TEST(RandomShuffle, SwapsInFisherYatesOrderAndKeepsEveryElement) {
  // Always drawing 0 swaps the first element with the last of a shrinking tail.
  FixedWords zeros(kLowest);
  // The steps are abcd, dbca, cbda, bcda: three swaps for four elements, with one draw each.
  std::vector<char> items{'a', 'b', 'c', 'd'};
  zeros.source.Shuffle(items);
  EXPECT_EQ(items, (std::vector<char>{'b', 'c', 'd', 'a'}));
  EXPECT_EQ(zeros.draws, 3);

  // Always drawing the top of [0, n) leaves every element in place.
  FixedWords tops(kHighest);
  std::vector<int> ordered(6);
  std::iota(ordered.begin(), ordered.end(), 0);
  std::vector<int> same = ordered;
  // k is n - 1 before the decrement and so equals n after it: each swap is of an element with
  // itself.
  tops.source.Shuffle(same);
  EXPECT_EQ(same, ordered);

  RandomSource source(3);
  std::vector<int> identity(100);
  std::iota(identity.begin(), identity.end(), 0);
  std::vector<int> shuffled = identity;
  source.Shuffle(shuffled);
  EXPECT_NE(shuffled, identity);
  // Sorting back to the identity shows that no element was lost or doubled.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, identity);
}

TEST(RandomShuffle, FewerThanTwoElementsDrawNothing) {
  FixedWords words(kHighest);
  std::vector<int> none;
  std::vector<int> one{42};
  words.source.Shuffle(none);
  words.source.Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{42});
  EXPECT_EQ(words.draws, 0);
}

TEST(RandomPick, ReachesFirstAndLastAndGivesNullForAnEmptyVector) {
  const std::vector<std::string> names{"first", "middle", "last"};
  FixedWords low(kLowest), high(kHighest);
  EXPECT_EQ(*low.source.Pick(names), "first");
  EXPECT_EQ(*high.source.Pick(names), "last");

  const std::vector<std::string> empty;
  // The count stays at the one draw made by the Pick above, so the empty vector returned before
  // asking for a word.
  EXPECT_EQ(high.source.Pick(empty), nullptr);
  EXPECT_EQ(high.draws, 1);
}

TEST(RandomSeed, TheSameSeedRepeatsEveryKindOfResult) {
  // One round takes six words: one each for the integer and the float, two each for the point and
  // the direction. Changing how many words a mapping draws would shift every result after it.
  auto sequence = [](RandomSource& a_source) {
    std::vector<double> values;
    for (int i = 0; i < 20; ++i) {
      values.push_back(a_source.IntInRange(-100, 100));
      values.push_back(a_source.FloatInRange(-1.0f, 1.0f));
      values.push_back(a_source.PointInUnitDisc().x);
      values.push_back(a_source.DirectionOnUnitSphere().z);
    }
    return values;
  };
  RandomSource first(2024), second(2024), other(2025);
  const std::vector<double> expected = sequence(first);
  EXPECT_EQ(sequence(second), expected);
  EXPECT_NE(sequence(other), expected);
  // Both sources have used 120 words by now, so equal GUIDs also show that they stand at the same
  // place in the sequence.
  EXPECT_EQ(first.NewGuid(), second.NewGuid());

  // Seeding again starts over, and drops an injected generator.
  FixedWords words(kHighest);
  words.source.Seed(2024);
  EXPECT_EQ(sequence(words.source), expected);
  EXPECT_EQ(words.draws, 0);
  EXPECT_EQ(words.source.CurrentSeed(), 2024u);
}

TEST(RandomGuid, IsLowerCaseHexInGroupsWithVersionFourBits) {
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  RandomSource source(11);
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string guid = source.NewGuid();
    ASSERT_EQ(guid.size(), 36u);
    ASSERT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 1000u);

  // Zeros show the bits that are set (4000 and 8000), ones show the bits that are cleared first
  // (4fff and bfff).
  FixedWords zeros(kLowest), ones(kHighest);
  EXPECT_EQ(zeros.source.NewGuid(), "00000000-0000-4000-8000-000000000000");
  EXPECT_EQ(ones.source.NewGuid(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
}

TEST(GlobalRandom, SeedsFromANumberOrFromTheClock) {
  GlobalRandom::Seed(77);
  RandomSource reference(77);
  EXPECT_EQ(GlobalRandom::Get().IntInRange(0, 1000000), reference.IntInRange(0, 1000000));
  EXPECT_EQ(GlobalRandom::CurrentSeed(), 77u);

  // The seed is compared with a second reading of the time, so both readings must give the same
  // tick; hence the manual clock.
  ManualClock clock;
  ScopedClock use(clock);
  const std::uint64_t seed = GlobalRandom::SeedFromClock();
  EXPECT_EQ(seed, static_cast<std::uint64_t>(DateTime::UtcNow().Ticks()));
  EXPECT_EQ(GlobalRandom::CurrentSeed(), seed);
  RandomSource again(seed);
  EXPECT_EQ(GlobalRandom::Get().NewGuid(), again.NewGuid());
  // The shared source outlives this test, so a fixed seed replaces the one taken from the clock.
  GlobalRandom::Seed(0);
}

}  // namespace
}  // namespace engine
