/*
 * Exercises ExtensionMethods on lists, texts, dates and scene objects, the last including sprite
 * loading into images. The list, text and date suites need no running engine, and many of them run
 * a table of cases through one call. Where chance is involved, a ScriptedRandom hands out unit
 * values in a fixed order and records the draws, so a test can check both the result and how many
 * numbers it took. The scene suites derive from RuntimeTest and step frames by hand, because
 * tweens and sprite loads finish over time. SpriteLoadTest also touches the shared asset root and
 * sprite cache, so it restores the one and clears the other.
 */
#include "framework/extensions/extension_methods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <set>

#include "framework/extensions/asset_loader.h"
#include "framework/testing/scripted_random.h"
#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/temp_folder.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"

namespace Ferrule {
namespace {

using testing::ScriptedRandom;

TEST(ExtensionMethodsLists, GetSafeGivesTheEmptyValueOutsideTheList) {
  const std::vector<int> numbers{4, 5, 6};
  struct Case {
    int index;
    int expected;
  };
  // With three elements, -1 and 3 are the nearest indices outside either end. INT32_MIN guards
  // against index arithmetic that would overflow.
  for (const Case& c : {Case{0, 4}, Case{2, 6}, Case{-1, 0}, Case{3, 0}, Case{INT32_MIN, 0}}) {
    EXPECT_EQ(ExtensionMethods::GetSafe(numbers, c.index), c.expected) << c.index;
  }
  // The pointer is typed because a bare nullptr would not say which element type's empty value is
  // wanted.
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(ExtensionMethods::GetSafe(missing, 0), 0);
  const std::vector<engine::Color> colours{engine::Color::White()};
  EXPECT_EQ(ExtensionMethods::GetSafe(colours, 1), (engine::Color{0, 0, 0, 0})) << "colours are empty when all zero";
  const std::array<std::string, 2> names{"a", "b"};
  EXPECT_EQ(ExtensionMethods::GetSafe(names, 1), "b");
  EXPECT_EQ(ExtensionMethods::GetSafe(names, 2), "");
}

TEST(ExtensionMethodsLists, TypeUIDEqualComparesTypeAndIdOnly) {
  const Item soft("BIGNUM", "SOFT", 5);
  struct Case {
    Item other;
    bool equal;
  };
  // The first case differs from soft only in its amount, 99 against 5, and still matches; the
  // other two change the id and the type in turn.
  for (const Case& c : {Case{Item("BIGNUM", "SOFT", 99), true}, Case{Item("BIGNUM", "HARD", 5), false},
                        Case{Item("CURRENCY", "SOFT", 5), false}}) {
    EXPECT_EQ(ExtensionMethods::TypeUIDEqual(&soft, &c.other), c.equal) << c.other.ToString();
  }
  const Item noType("", "SOFT", 1);
  const Item noId("BIGNUM", "", 1);
  // Each item is compared with itself, so the false can come only from the empty field and not
  // from a difference between two items.
  EXPECT_FALSE(ExtensionMethods::TypeUIDEqual(&noType, &noType)) << "an empty type never matches";
  EXPECT_FALSE(ExtensionMethods::TypeUIDEqual(&noId, &noId)) << "an empty id never matches";
  EXPECT_FALSE(ExtensionMethods::TypeUIDEqual(&soft, nullptr));

  // Elements 1 and 2 both match soft by type and id. The address check below shows that the first
  // match wins and that the result points into the list instead of at a copy.
  const std::vector<Item> list{Item("A", "1", 1), Item("BIGNUM", "SOFT", 2), Item("BIGNUM", "SOFT", 3)};
  EXPECT_EQ(ExtensionMethods::GetFirstWithTypeUID(&list, &soft), &list[1]);
  EXPECT_EQ(ExtensionMethods::GetFirstWithTypeUID(nullptr, &soft), nullptr);
}

TEST(ExtensionMethodsLists, CopyListCopiesTheElementsThemselves) {
  // The null entry checks that copying neither dereferences it nor drops it, so positions in the
  // copy still line up with the source.
  const std::vector<std::shared_ptr<Item>> rewards{std::make_shared<Item>("BIGNUM", "SOFT", 5), nullptr};
  const auto copy = ExtensionMethods::CopyList(&rewards);
  ASSERT_TRUE(copy.has_value());
  ASSERT_EQ(copy->size(), 2u);
  EXPECT_NE((*copy)[0], rewards[0]) << "a new item, not a shared one";
  EXPECT_EQ(*(*copy)[0], *rewards[0]);
  EXPECT_EQ((*copy)[1], nullptr);
  const std::vector<Item>* missing = nullptr;
  // A missing list gives no value at all, which a caller can tell apart from a copy of an empty
  // list.
  EXPECT_FALSE(ExtensionMethods::CopyList(missing).has_value());
}

TEST(ExtensionMethodsLists, RandomPicksFromListsArraysAndSets) {
  // Each unit is scaled by the element count: 0.99 * 4 = 3.96 picks index 3 of the set, "d", and
  // 0.5 * 4 = 2 picks index 2 of the list, the number 3. The set case relies on std::set iterating
  // in sorted order.
  ScriptedRandom random{0.99f, 0.5f};
  const std::set<std::string> set{"a", "b", "c", "d"};
  EXPECT_EQ(ExtensionMethods::Random(set, random), "d");
  const std::vector<int> list{1, 2, 3, 4};
  EXPECT_EQ(ExtensionMethods::Random(list, random), 3);
  const std::vector<int> empty;
  EXPECT_EQ(ExtensionMethods::Random(empty, random), 0);
  EXPECT_EQ(random.Draws().size(), 2u) << "an empty list draws nothing";
}

TEST(ExtensionMethodsLists, ShuffleFollowsFisherYates) {
  ScriptedRandom random{0.0f, 0.0f};
  std::vector<char> letters{'a', 'b', 'c'};
  // n = 3: k = 0, swap 0 and 2 -> c b a; n = 2: k = 0, swap 0 and 1 -> b c a.
  ExtensionMethods::Shuffle(&letters, random);
  EXPECT_EQ(letters, (std::vector<char>{'b', 'c', 'a'}));
  ASSERT_EQ(random.Draws().size(), 2u);
  // The first draw spans all three positions, the last one included, so an element may also stay
  // where it is.
  EXPECT_EQ(random.Draws()[0].max, 3.0);
  std::vector<char> one{'x'};
  ExtensionMethods::Shuffle(&one, random);
  EXPECT_EQ(random.Draws().size(), 2u) << "one element draws no random number";
}

TEST(ExtensionMethodsLists, RndNumsGivesDistinctNumbersOfTheRange) {
  ScriptedRandom random;
  EXPECT_TRUE(ExtensionMethods::RndNums(3, 3, 0, random).empty());
  // Asking for as many numbers as the range holds returns the whole range in ascending order,
  // while asking for one more, as the next check does, returns nothing instead of a partial list.
  EXPECT_EQ(ExtensionMethods::RndNums(0, 5, 5, random), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(ExtensionMethods::RndNums(0, 5, 6, random).empty());
  // The width of this range does not fit in a 32-bit int, and the count asked for is about two
  // billion, so the call has to give up early with a short result.
  EXPECT_TRUE(ExtensionMethods::RndNums(INT32_MIN, INT32_MAX, INT32_MAX, random).size() <= 100u)
      << "a huge range neither overflows nor lists itself";
  // Over five numbers, 0.2 gives 1, the second 0.2 gives 1 again and is skipped, and 0.8 gives 4.
  // Two distinct numbers are then found, so the result does not depend on the last unit.
  random.PushUnits({0.2f, 0.2f, 0.8f, 0.4f});
  EXPECT_EQ(ExtensionMethods::RndNums(0, 5, 2, random), (std::vector<int>{1, 4})) << "repeats are skipped";
}

TEST(ExtensionMethodsTexts, TryParseFloatReadsPlainDecimalsWithCommaOrPoint) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  // Blanks around the number are accepted but one inside it is not. 1e39 is well formed yet lies
  // above the largest float, about 3.4e38, so it counts as a failure and not as infinity.
  for (const Case& c : {Case{"1,5", true, 1.5f}, Case{" -2.5e1 ", true, -25.0f}, Case{"+.5", true, 0.5f},
                        Case{"1 000", false, 0.0f}, Case{"", false, 0.0f}, Case{"abc", false, 0.0f},
                        Case{"inf", false, 0.0f}, Case{"nan", false, 0.0f}, Case{"1e39", false, 0.0f},
                        Case{"0x10", false, 0.0f}, Case{"--1", false, 0.0f}, Case{"1.5x", false, 0.0f}}) {
    // Starts at a value no case expects, which proves that a failed parse writes 0 to the output
    // instead of leaving it untouched.
    float value = 7.0f;
    EXPECT_EQ(ExtensionMethods::TryParseFloat(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(ExtensionMethodsTexts, AsQuadraticFunctionNeedsThreeReadablePieces) {
  // The second piece uses a decimal comma, and the unreadable fourth piece is ignored because
  // three have already been read.
  const auto parsed = ExtensionMethods::AsQuadraticFunction("1|2,5|-3|junk");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, (QuadraticFunction{1.0f, 2.5f, -3.0f}));
  // "1|2|" does split into three pieces, but the last is empty and so is not a readable number.
  for (const char* bad : {"1|x|3", "1|2", "7", "", "1|2|"}) {
    EXPECT_FALSE(ExtensionMethods::AsQuadraticFunction(bad).has_value()) << bad;
  }
}

TEST(ExtensionMethodsTexts, ToPercentFloorsInSinglePrecision) {
  struct Case {
    float value;
    bool symbol;
    const char* text;
  };
  // 0.29f is slightly below 0.29: times 100 in double precision it would be 28.9999992 and floor
  // to 28, while the single-precision product rounds to 29 first. Flooring also takes -0.1 down to
  // -1. The long number is the exact value of the float nearest to 1e32, so large results are
  // written out in full. NaN becomes 0 and infinity the largest int.
  for (const Case& c : {Case{0.29f, true, "29%"}, Case{0.999f, true, "99%"}, Case{0.255f, true, "25%"},
                        Case{1.0f, true, "100%"}, Case{-0.001f, true, "-1%"}, Case{0.5f, false, "50"},
                        Case{0.0f, true, "0%"}, Case{1e30f, false, "100000003318135351409612647563264"},
                        Case{std::numeric_limits<float>::quiet_NaN(), true, "0%"},
                        Case{std::numeric_limits<float>::infinity(), false, "2147483647"}}) {
    EXPECT_EQ(ExtensionMethods::ToPercent(c.value, c.symbol), c.text) << c.value;
  }
}

TEST(ExtensionMethodsTexts, ShortNumberText) {
  struct Case {
    std::string digits;
    bool space;
    std::string text;
  };
  // Digits are cut, not rounded: 123456 gives 123.4 although 123.456 would round to 123.5. The
  // number of decimals varies, with two for 1234 but one for 12345, 1234567 and the negative
  // -1234. The separating space is written even when no suffix follows, hence "100 ", and an empty
  // text yields "-1".
  for (const Case& c : {Case{"1234", true, "1.23 K"}, Case{"12345", true, "12.3 K"}, Case{"123456", true, "123.4 K"},
                        Case{"1234567", true, "1.2 M"}, Case{"100", true, "100 "}, Case{"1234", false, "1.23K"},
                        Case{"7", false, "7"}, Case{"", true, "-1"}, Case{"-1234", true, "-1.2 K"},
                        Case{std::string(70, '9'), true, "9.9  o_O"}}) {
    EXPECT_EQ(ExtensionMethods::GetBigNumWithPrefix(c.digits, c.space), c.text) << c.digits;
  }
}

TEST(ExtensionMethodsTexts, LinesBlanksAndLists) {
  EXPECT_EQ(ExtensionMethods::RemoveNewLinesAndSpaces(" a b\r\n"), "ab");
  EXPECT_EQ(ExtensionMethods::RemoveNewLinesAndSpaces("a\tb"), "a\tb") << "tabs stay";
  // Pieces are trimmed and blank ones dropped, so the doubled comma adds no entry. A text with
  // nothing in it gives no list instead of an empty one, as the last check shows.
  EXPECT_EQ(ExtensionMethods::AsList(" x , y ,, z "), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(ExtensionMethods::AsList("a;b", ';'), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(ExtensionMethods::AsList("").has_value());
}

TEST(ExtensionMethodsDates, NextDayOfTheWeekIsStrictlyLater) {
  using engine::DateTime;
  using engine::Weekday;
  // 2024-01-01 was a Monday.
  struct Case {
    DateTime from;
    Weekday aim;
    DateTime expected;
  };
  // A Monday aimed at Monday moves seven days, not zero; Sunday the 7th to Monday moves one day,
  // and Wednesday the 3rd to Sunday moves four. The time of day is carried over unchanged in each
  // case.
  const Case cases[] = {
      {*DateTime::FromParts(2024, 1, 1, 10, 0), Weekday::Monday, *DateTime::FromParts(2024, 1, 8, 10, 0)},
      {*DateTime::FromParts(2024, 1, 7, 23, 30), Weekday::Monday, *DateTime::FromParts(2024, 1, 8, 23, 30)},
      {*DateTime::FromParts(2024, 1, 3, 0, 0), Weekday::Sunday, *DateTime::FromParts(2024, 1, 7, 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtensionMethods::NextDayOfTheWeek(c.from, c.aim), c.expected) << c.from.Ticks();
  }
  const DateTime utc = DateTime::FromParts(2024, 1, 1, 0, 0, 0, engine::DateKind::Utc).value();
  // The kind is checked separately, so that the result of date arithmetic on a UTC time is not
  // turned into a time of another kind.
  EXPECT_EQ(ExtensionMethods::NextDayOfTheWeek(utc, Weekday::Monday).Kind(), engine::DateKind::Utc);
}

// Supplies the runtime and the frame stepping that scene objects and tweens need.
class ExtensionMethodsScene : public engine::testing::RuntimeTest {};

TEST_F(ExtensionMethodsScene, FindsObjectsByNameDepthFirst) {
  engine::SceneObject* root = engine::SceneObject::Create("root");
  engine::SceneObject* a = engine::SceneObject::Create("a", root);
  // The tree is root > a > a1 > x, plus a second x directly under root. The two objects named x
  // tell a depth-first search from one that looks at the nearest level first.
  engine::SceneObject* deep = engine::SceneObject::Create("x", engine::SceneObject::Create("a1", a));
  engine::SceneObject* shallow = engine::SceneObject::Create("x", root);
  // Only the deep x carries an Image, so the component lookup below succeeds only if it takes the
  // same object as the plain search.
  deep->AddComponent<engine::Image>();
  EXPECT_EQ(ExtensionMethods::FindTransformByName(root, "x"), deep) << "a child's whole subtree before the next child";
  EXPECT_EQ(ExtensionMethods::FindTransformByName(root, "root"), root);
  EXPECT_EQ(ExtensionMethods::FindTransformByName(root, ""), nullptr);
  EXPECT_EQ(ExtensionMethods::FindTransformByNameAndGetComponent<engine::Image>(root, "x"), deep->GetComponent<engine::Image>());
  // The object named a exists but has no Image, which gives null just as a name that is not found
  // would.
  EXPECT_EQ(ExtensionMethods::FindTransformByNameAndGetComponent<engine::Image>(root, "a"), nullptr);
  EXPECT_EQ(ExtensionMethods::GetTransformInChildByName(root, "x"), shallow) << "direct children only";
  // a1 is a grandchild, so the direct-child search misses it and returns the parent it was given.
  // A caller cannot detect a miss here by testing for null.
  EXPECT_EQ(ExtensionMethods::GetTransformInChildByName(root, "a1"), root);
}

TEST_F(ExtensionMethodsScene, DefaultPunchSwingsOnceAndSettles) {
  engine::SceneObject* widget = engine::SceneObject::Create("widget");
  engine::Tween punch = ExtensionMethods::DODefaultPunchScale(widget);
  ASSERT_TRUE(punch.IsActive());
  Frame(0.0625);  // a quarter of the way: the full punch
  EXPECT_NEAR(widget->GetTransform().LocalScale().x, 1.25f, 1e-4f);
  // Together with the first step this makes 0.3125 s, past the 0.25 s length of the punch, so the
  // scale must be exactly one again and the tween finished.
  Frames(4, 0.0625);
  EXPECT_EQ(widget->GetTransform().LocalScale(), engine::Vec3::One());
  EXPECT_FALSE(punch.IsActive());
  // The reference is taken while the widget still exists and then outlives it. Punching through it
  // must give an inactive tween instead of touching a destroyed object.
  const engine::Ref<engine::SceneObject> gone(widget);
  engine::Destroy(widget, true);
  EXPECT_FALSE(ExtensionMethods::DODefaultPunchScale(gone).IsActive());
}

TEST_F(ExtensionMethodsScene, WorldToCanvasCoordsMeasuresFromTheCanvasCentre) {
  const engine::Vec2 canvas{1080.0f, 1920.0f};
  // This check has to come before the camera is created below; the result without one is the zero
  // vector.
  EXPECT_EQ(ExtensionMethods::WorldToCanvasCoords({1.0f, 1.0f, 0.0f}, canvas), (engine::Vec2{})) << "no camera";
  engine::Camera* camera = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5.0f);
  const engine::Rect view = camera->WorldView();
  // The right and bottom edges of the view map to half the canvas: 1080 / 2 = 540 and -1920 / 2 =
  // -960, with y pointing up. Taking the corner from WorldView keeps the test independent of the
  // screen's aspect ratio.
  const engine::Vec2 corner = ExtensionMethods::WorldToCanvasCoords({view.x + view.width, view.y, 0.0f}, canvas);
  EXPECT_NEAR(corner.x, 540.0f, 1e-2f);
  EXPECT_NEAR(corner.y, -960.0f, 1e-2f);
}

// Sprites by address from a throw-away assets folder.
class SpriteLoadTest : public engine::testing::RuntimeTest {
 protected:
  // The root is saved in the initialiser list, before the body replaces it.
  SpriteLoadTest() : m_savedRoot(engine::AssetPaths::Root()) {
    // The stream is a temporary, so the file is closed and fully written at the end of this
    // statement, before a load can read it.
    std::ofstream(m_folder / "icon.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#ff0000"/></svg>)";
    engine::AssetPaths::SetRoot(m_folder.Path());
    // A sprite left under the same address by an earlier test would otherwise be found without a
    // load.
    engine::SpriteCache::Shared().Clear();
  }
  ~SpriteLoadTest() override {
    // This runs before m_folder is destroyed, so neither the cache nor the root still refers to
    // the folder when it goes.
    engine::SpriteCache::Shared().Clear();
    engine::AssetPaths::SetRoot(m_savedRoot);
  }
  engine::Image* MakeImage() { return engine::SceneObject::Create("image")->AddComponent<engine::Image>(); }

  engine::testing::TempFolder m_folder;
  std::filesystem::path m_savedRoot;
  std::string m_address = "icon.svg";
};

TEST_F(SpriteLoadTest, ImageGetsTheSpriteOnALaterFrame) {
  engine::Image* image = MakeImage();
  ExtensionMethods::LoadSpriteAsync(image, m_address);
  // Even a small local file must not arrive within the call itself, so callers cannot rely on the
  // sprite being set when it returns.
  EXPECT_EQ(image->GetSprite(), nullptr) << "the load is asynchronous";
  Frames(2);
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->rect.width, 8.0f);
}

TEST_F(SpriteLoadTest, SpriteOfAnImageGoneIsReleased) {
  engine::Image* image = MakeImage();
  ExtensionMethods::LoadSpriteAsync(image, m_address);
  // The image goes while its load is still pending, so the load must complete without a target to
  // write to.
  engine::Destroy(&image->Owner(), true);
  Frames(2);
  EXPECT_EQ(engine::SpriteCache::Shared().Find(m_address), nullptr) << "nobody uses it, so the cache let it go";

  engine::Image* shown = MakeImage();
  ExtensionMethods::LoadSpriteAsync(shown, m_address);
  Frames(2);
  // This pointer counts as an owner. A count of 2 therefore leaves no room for the cache, which
  // finds sprites without keeping them alive.
  const engine::SpritePtr cached = engine::SpriteCache::Shared().Find(m_address);
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached, shown->GetSprite());
  EXPECT_EQ(cached.use_count(), 2) << "the image and this test hold it";
  engine::Destroy(&shown->Owner(), true);
  EXPECT_EQ(cached.use_count(), 1) << "a shown sprite goes with its image";
}

TEST_F(SpriteLoadTest, FailedLoadsChangeNothing) {
  engine::Image* image = MakeImage();
  // A sprite is already in place, so "unchanged" can be told apart from "set to null" after the
  // failed load.
  const engine::SpritePtr before = engine::Sprite::Whole(engine::Texture::Solid(2, 2, engine::Color::White()));
  image->SetSprite(before);
  ExtensionMethods::LoadSpriteAsync(image, "missing.svg");
  Frames(2);
  EXPECT_EQ(image->GetSprite(), before);
  EXPECT_TRUE(m_log.Contains("No picture at the address missing.svg."));

  // Starts non-null, so the null checked at the end must have been passed to the callback.
  engine::SpritePtr received = before;
  int calls = 0;
  AssetLoader::LoadSpriteAsync("missing.svg", [&](engine::SpritePtr a_sprite) {
    received = std::move(a_sprite);
    ++calls;
  });
  // An empty address ends without calling back, unlike a missing file, which calls back once with
  // null. The count therefore stays at 1.
  AssetLoader::LoadSpriteAsync("", [&](engine::SpritePtr) { ++calls; });
  // Both callbacks capture locals by reference, so the frames that may run them have to pass
  // before the test returns.
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(received, nullptr);
}

}  // namespace
}  // namespace Ferrule
