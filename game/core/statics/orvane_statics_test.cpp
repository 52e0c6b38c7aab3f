/*
 * Checks the helpers with small tables of inputs and expected results, chosen mostly around
 * rounding, range and missing-input edges. Tests that need attribute or sprite data write their
 * own rows into the fixture's configuration and rebuild that table. Tests that read item counters
 * or the board call StartPlaying first, since those helpers go through the live game mode. Errors
 * are checked through the captured log, and effects without a return value through event lists or
 * the journal.
 */
#include "game/core/statics/orvane_statics.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/attributes/attribute_set.h"
#include "framework/core/configs.h"
#include "framework/pool/object_pool.h"
#include "framework/pool/pool_object.h"
#include "game/core/configs/config_upgrades.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/game_core_fixture.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using Ferrule::Item;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
// The helpers take attribute ids as plain integers, so the enum value is converted once here.
constexpr std::int32_t kDamage = static_cast<std::int32_t>(Constants::EAttributes::DAMAGE);
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Adds label creation and attribute data to the core fixture. UseAttributeData replaces the whole
// item attribute table, so a test may call it again to switch to another multiplier.
class OrvaneStaticsTest : public testing::GameCoreTest {
 protected:
  engine::Label* MakeLabel(const char* a_name = "Label") {
    return engine::SceneObject::Create(a_name)->AddComponent<engine::Label>();
  }
  // Attribute data of our own: "TEST_BOOST" and "EQUIPMENT_FORGE_2" multiply DAMAGE by
  // a_value at every level, "TEST_BIG_BOOST" by 3.
  void UseAttributeData(float a_value) {
    auto entry = [](std::string a_id, float a_multiplier) {
      ItemAttributesLevelsData data;
      data.id = std::move(a_id);
      ItemAttributesLevelsData::AttributeLevelsData curve;
      curve.attribId = kDamage;
      curve.modifierType = static_cast<std::int32_t>(Ferrule::EModifierType::MULTIPLY);
      // Only this coefficient is set, so the multiplier does not depend on the item's amount and
      // tests may pick amounts freely.
      curve.attributeValueFunction.c = a_multiplier;
      data.modifierLevels = std::vector{curve};
      return data;
    };
    // Row ids are the item's type and id joined by an underscore: Item("TEST", "BOOST") finds
    // "TEST_BOOST", and an equipped FORGE_2 finds "EQUIPMENT_FORGE_2".
    Configs().itemsAttributes.data = std::vector{entry("TEST_BOOST", a_value), entry("EQUIPMENT_FORGE_2", a_value),
                                                  entry("TEST_BIG_BOOST", 3.0f)};
    Configs().itemsAttributes.Build();
  }
};

TEST_F(OrvaneStaticsTest, GunKindAndTierOfAMergeLevel) {
  struct Case {
    std::int32_t level, kind, tier;
  };
  // The multiples 10, 20 and 30 must stay at kind 10 and not start a new tier. Levels 61 and 75
  // would be tiers 7 and 8 without the clamp. The highest integer ends in 7, which gives kind 7
  // and shows that rounding up does not overflow.
  const Case cases[] = {{1, 1, 1}, {10, 10, 1}, {11, 1, 2}, {20, 10, 2}, {30, 10, 3}, {61, 1, 6},
                        {75, 5, 6}, {0, 0, 1}, {kMax, 7, 6}};
  for (const Case& c : cases) {
    // No case expects −1, so an output left unwritten fails the check.
    std::int32_t kind = -1;
    std::int32_t tier = -1;
    OrvaneStatics::GunTypeAndIndex(c.level, kind, tier);
    EXPECT_EQ(kind, c.kind) << c.level;
    EXPECT_EQ(tier, c.tier) << c.level;
  }
}

TEST_F(OrvaneStaticsTest, RarityFollowsTheLevelInStepsOfTheKindsSpan) {
  // The spans below are worked out for five rarities, so another count stops the test here.
  ASSERT_EQ(Configs().forge.RarityCount(), 5);
  Config_EquipmentSprites::EquipmentLevelEntry forge1{EquipmentData::EType::FORGE_1, std::vector<std::string>(51, "sprite")};
  Configs().equipmentSprites.data = std::vector{forge1};  // (51 − 1) / 5: ten levels a rarity
  Configs().equipmentSprites.Build();
  // With ten levels a rarity the result is (level − 1) / 10 without the remainder: 10 gives 0, 11
  // gives 1 and 21 gives 2. Level 0 also gives 0, and the highest integer gives 2147483646 / 10 =
  // 214748364.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {kMax, 214748364}};
  for (const auto& [level, rarity] : cases) {
    const Item item(Type::EQUIPMENT, "FORGE_1", level);
    EXPECT_EQ(OrvaneStatics::Rarity(&item), rarity) << level;
  }
  EXPECT_EQ(OrvaneStatics::Rarity(nullptr), 0);
  const Item bogus(Type::EQUIPMENT, "BOGUS", 11);
  // Only the logged error matters for an unknown kind, so the returned rarity is not checked.
  OrvaneStatics::Rarity(&bogus);
  EXPECT_TRUE(m_log.Contains("NONE is not a valid equipment type"));
}

TEST_F(OrvaneStaticsTest, ItemTextsCarryTheItemsSpriteTag) {
  engine::Label* label = MakeLabel();
  const Item soft(Type::BIGNUM, Id::SOFT, 25);
  // In this form the amount follows the tag directly, with no blank between them.
  OrvaneStatics::SetItemText(label, &soft, "x", "!");
  EXPECT_EQ(label->Text(), "x<sprite name=BIGNUM_SOFT>25!");
  const Item many(Type::BIGNUM, Id::SOFT, 1234567);
  // The short form puts a blank after the tag and cuts 1234567 down to 1.23M.
  OrvaneStatics::SetItemTextBigNum(label, &many, "+", "");
  EXPECT_EQ(label->Text(), "+<sprite name=BIGNUM_SOFT> 1.23M");
  OrvaneStatics::SetItemText(label, nullptr, "x", "!");
  EXPECT_EQ(label->Text(), ":)");
  OrvaneStatics::SetItemTextBigNum(label, nullptr, "x", "!");
  EXPECT_EQ(label->Text(), ":)");
  // There is no text to compare without a label; the test passes when the call simply returns.
  OrvaneStatics::SetItemText(nullptr, &soft, "", "");
}

TEST_F(OrvaneStaticsTest, PercentTextsRoundTheThousandfoldHalfToEven) {
  // The last two cases tell half-to-even from ordinary rounding. 1.0015 becomes 1001.5 and goes to
  // the even 1002, so "0.2"; 1.0065 becomes 1006.5 and goes down to 1006, so "0.6" where rounding
  // up would print "0.7".
  const std::pair<float, const char*> cases[] = {{1.25f, "25.0"}, {1.05f, "5.0"}, {1.0f, "0.0"}, {0.9f, "-10.0"},
                                                 {2.5f, "150.0"}, {1.0015f, "0.2"}, {1.0065f, "0.6"}};  // 1006.5 → 1006
  for (const auto& [value, text] : cases) EXPECT_EQ(OrvaneStatics::PercentText(value), text) << value;
  // Three levels are 300 times the coefficient, so 15 means five percent a level, and the 6 of the
  // partner coefficient means two percent.
  EXPECT_EQ(OrvaneStatics::IncomePercent(3, Constants::Coefficients::INCOME_MF_PER_ITEM), 15);
  EXPECT_EQ(OrvaneStatics::IncomePercent(3, Constants::Coefficients::INCOME_PARTNER_MF_PER_ITEM), 6);
  EXPECT_EQ(OrvaneStatics::IncomePercent(kMax, Constants::Coefficients::INCOME_MF_PER_ITEM), kMax) << "kept in range";
}

TEST_F(OrvaneStaticsTest, AttributeTextsShowTheFirstModifierAsAPercent) {
  UseAttributeData(1.25f);
  engine::Label* text = MakeLabel("Text");
  engine::Label* icon = MakeLabel("Icon");
  const Item boost("TEST", "BOOST", 1);
  EXPECT_TRUE(OrvaneStatics::SetAttributeValue(text, icon, &boost));
  EXPECT_EQ(text->Text(), "+25.0%");
  EXPECT_EQ(icon->Text(), "<sprite name=ATTRIBUTE_DAMAGE>");
  EXPECT_TRUE(OrvaneStatics::SetAttributeValue(text, nullptr, &boost)) << "the icon is optional";
  EXPECT_FALSE(OrvaneStatics::SetAttributeValue(nullptr, icon, &boost));
  // The table has no "TEST_NOTHING" row, so this item stands for one without attribute data.
  const Item plain("TEST", "NOTHING", 1);
  EXPECT_FALSE(OrvaneStatics::SetAttributeValue(text, icon, &plain));

  // Filled beforehand to show that the name is replaced and not appended to; the item without data
  // must later empty it again.
  std::string name = "old";
  // The blanks on both sides belong to the value. A leading icon therefore leaves a blank at the
  // end, and a trailing icon leaves one at the start.
  EXPECT_EQ(OrvaneStatics::GetAttributeString(&boost, name, true), "<sprite name=ATTRIBUTE_DAMAGE> +25.0% ");
  EXPECT_EQ(name, "SID_ATTRIBUTE_DAMAGE") << "localized; the id without a locale";
  EXPECT_EQ(OrvaneStatics::GetAttributeString(&boost, name, false), " +25.0% <sprite name=ATTRIBUTE_DAMAGE>");
  EXPECT_EQ(OrvaneStatics::GetAttributeString(&plain, name, true), "");
  EXPECT_EQ(name, "");

  // The second argument is appended unchanged, which lets one line show the present value and the
  // next one: 1.05 gives "+5.0%", followed by " > 10.0%".
  const OrvaneStatics::BonusTexts bonus =
      OrvaneStatics::GetAttributeMfData({kDamage, Ferrule::EModifierType::MULTIPLY, 1.05f}, " > 10.0%");
  EXPECT_EQ(bonus.icon, "<sprite name=ATTRIBUTE_DAMAGE>");
  EXPECT_EQ(bonus.name, "SID_ATTRIBUTE_DAMAGE");
  EXPECT_EQ(bonus.value, "+5.0% > 10.0%");
}

TEST_F(OrvaneStaticsTest, BoostBonusTextsAreMultipliersAboveTwoAndPercentsBelow) {
  UseAttributeData(1.5f);
  // A multiplier of 1.5 is not above 2, so it is shown as its gain, (1.5 − 1) × 100 = 50 percent;
  // the 3 below is above 2 and is shown as a factor.
  EXPECT_EQ(OrvaneStatics::GetBoostBonusString(Item("TEST", "BOOST", 1)), "+50%");
  EXPECT_EQ(OrvaneStatics::GetBoostBonusString(Item("TEST", "BIG_BOOST", 1)), "x3");
  // Neither of these two items has a row in the table, so both fall back to fixed texts.
  EXPECT_EQ(OrvaneStatics::GetBoostBonusString(Item(Type::INAPP, "BOOST_X", 1)), "x4");
  EXPECT_EQ(OrvaneStatics::GetBoostBonusString(Item(Type::BOOST, "X", 1)), "x2");
  // The boundary itself: exactly 2 still takes the percent form, (2 − 1) × 100 = 100, and not
  // "x2".
  UseAttributeData(2.0f);
  EXPECT_EQ(OrvaneStatics::GetBoostBonusString(Item("TEST", "BOOST", 1)), "+100%");
}

TEST_F(OrvaneStaticsTest, UpgradeTextsShowIncomePercentsLevelsOrPlainCounts) {
  engine::Label* text = MakeLabel("Text");
  engine::Label* icon = MakeLabel("Icon");
  // An income upgrade shows its amount as a percent, here 3 levels at 5 percent each, where the
  // cell upgrade below shows the plain count.
  const Item income(Type::UPGRADE, "INCOME_MF_SOFT", 3);
  OrvaneStatics::SetNotAttributeValue(text, icon, &income, nullptr, &income);
  EXPECT_EQ(text->Text(), "+15%");
  EXPECT_EQ(icon->Text(), "<sprite name=UPGRADE_INCOME_MF_SOFT>");

  const Item cell(Type::CELL_UPGRADE_MERGE_OBJECT, "2", 4);
  const std::optional<Item> key = OrvaneStatics::GetConfigUpgradeItem(&cell);
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, Item(Type::CELL_UPGRADE_MERGE_OBJECT, Id::ANY, 4, 0));
  UpgradeRequirementsData requirements;
  requirements.payload = "PET|SKILL";
  OrvaneStatics::SetNotAttributeValue(text, icon, &cell, &requirements, &*key);
  EXPECT_EQ(icon->Text(), "<sprite name=PET_SKILL>") << "a payload of two parts names the icon";
  EXPECT_EQ(text->Text(), "4");
  // Three parts are not the two-part form, so the icon is named after the configuration key
  // instead. That is why it ends in ANY and not in the cell's own id "2".
  requirements.payload = "A|B|C";
  OrvaneStatics::SetNotAttributeValue(text, icon, &cell, &requirements, &*key);
  EXPECT_EQ(icon->Text(), "<sprite name=CELL_UPGRADE_MERGE_OBJECT_ANY>");

  // For a level upgrade the localized word for level stands between the icon and the number;
  // without a locale its id SID_LEVEL is shown.
  const Item level(Type::UPGRADE, Id::MERGE_OBJECT_LEVEL, 4);
  EXPECT_EQ(OrvaneStatics::GetNotAttributeString(&level, nullptr, true), "<sprite name=UPGRADE_MERGE_OBJECT_LEVEL>SID_LEVEL+4");
  EXPECT_EQ(OrvaneStatics::GetNotAttributeString(&income, nullptr, false), "+15%<sprite name=UPGRADE_INCOME_MF_SOFT>");
  EXPECT_EQ(OrvaneStatics::GetNotAttributeString(nullptr, nullptr, true), "");

  // This has the same id and amount as the income item above, but the partner type uses the
  // smaller coefficient: 3 × 2 = 6 percent instead of 15.
  const OrvaneStatics::BonusTexts partner = OrvaneStatics::GetNonAttributeMfData(Item(Type::PARTNER_MF, "INCOME_MF_SOFT", 3), " > 8%");
  EXPECT_EQ(partner.icon, "<sprite name=PARTNER_MF_INCOME_MF_SOFT>");
  EXPECT_EQ(partner.name, "SID_PARTNER_MF_INCOME_MF_SOFT");
  EXPECT_EQ(partner.value, "+6% > 8%");
}

TEST_F(OrvaneStaticsTest, ItemListsParseUntilTheFirstBadPart) {
  struct Case {
    const char* text;
    bool parsed;
    std::vector<Item> items;
  };
  // A trailing bar adds an empty last part, which fails after the first item was kept, and parts
  // after a bad one are not reached. A maximum that is unreadable or followed by a fifth field
  // counts as 0. Blanks around an amount are dropped, 2147483648 is one past the range, and empty
  // type and id fields are accepted as long as the amount parses.
  const Case cases[] = {
      {"BIGNUM:SOFT:100|PET:1:1:5", true, {Item("BIGNUM", "SOFT", 100), Item("PET", "1", 1, 5)}},
      {"", true, {}},
      {"BIGNUM:SOFT", false, {}},
      {"A:B:1|", false, {Item("A", "B", 1)}},
      {"A:B:1|C:D:x|E:F:2", false, {Item("A", "B", 1)}},
      {"A:B:1:2:3", true, {Item("A", "B", 1)}},
      {"A:B:1:z", true, {Item("A", "B", 1)}},
      {"A:B: -7 ", true, {Item("A", "B", -7)}},
      {"A:B:2147483648", false, {}},
      {"::0", true, {Item("", "", 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The list starts filled, so a leftover OLD item would show that the parser had not cleared
    // it.
    std::vector<Item> items = {Item("OLD", "OLD", 1)};
    EXPECT_EQ(OrvaneStatics::TryParseItemsList(c.text, items), c.parsed);
    EXPECT_EQ(items, c.items);
  }
  EXPECT_TRUE(m_log.Contains("Unable to parse item from: BIGNUM:SOFT  :("));
  EXPECT_TRUE(m_log.Contains("Unable to parse item from:   :(")) << "the empty part";
}

TEST_F(OrvaneStaticsTest, NicknamesEndAtTheirFirstHashUnlessItLeads) {
  // Cutting at a leading hash would leave an empty nickname, so "#0042" is kept whole. With
  // several hashes the first one decides, so "a#b#c" gives "a".
  const std::pair<const char*, const char*> cases[] = {{"Rex#0042", "Rex"}, {"#0042", "#0042"}, {"Rex", "Rex"},
                                                       {"a#b#c", "a"}, {"", ""}};
  for (const auto& [text, nickname] : cases) EXPECT_EQ(OrvaneStatics::GetNickname(text), nickname) << text;
}

TEST_F(OrvaneStaticsTest, RemainingAdWatchesAreTheCapLessTheWatchesAndMayGoBelowZero) {
  // Watches are counted as items of the game mode, so the mode has to be live before any can be
  // added.
  StartPlaying();
  std::int32_t remained = 0;
  std::string text = "old";
  // The numbers below are all worked out from a cap of 3, so a different configured cap stops the
  // test here.
  ASSERT_EQ(Configs().adCaps.GetCap("currency_raid_1"), 3);
  EXPECT_TRUE(OrvaneStatics::GetRemainedWatchCount("currency_raid_1", remained, text));
  EXPECT_EQ(remained, 3);
  EXPECT_EQ(text, "3/3");
  // Five watches against a cap of 3 leave 3 − 5 = −2, and the text shows that number instead of
  // stopping at 0.
  MainGameMode::Add(Item(Type::AD_WATCH, "currency_raid_1", 5));
  EXPECT_TRUE(OrvaneStatics::GetRemainedWatchCount("currency_raid_1", remained, text));
  EXPECT_EQ(remained, -2);
  EXPECT_EQ(text, "-2/3");
  // An id without a cap and an empty id must act alike, and both must overwrite the −2 and the
  // text left by the call before.
  for (const char* uncapped : {"no_cap_here", ""}) {
    EXPECT_FALSE(OrvaneStatics::GetRemainedWatchCount(uncapped, remained, text));
    EXPECT_EQ(remained, 1);
    EXPECT_EQ(text, "");
  }
}

TEST_F(OrvaneStaticsTest, EquipmentPricesReadThePurchaseCounterAndFallBackToOneSoft) {
  StartPlaying();
  const Ferrule::BigNum first = OrvaneStatics::GetEquipmentCost(EquipmentData::EType::MERGE_OBJECT);
  // Only the counter is raised and no equipment is added, so a changed price can come from nothing
  // but the counter.
  MainGameMode::Add(Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 12));
  const Ferrule::BigNum later = OrvaneStatics::GetEquipmentCost(EquipmentData::EType::MERGE_OBJECT);
  EXPECT_EQ(later, Configs().equipment.GetEquipmentCellItemCost(EquipmentData::EType::MERGE_OBJECT, 12));
  EXPECT_NE(first, later);
  // The profit is a quarter of the raised price in the same currency, with the remainder dropped
  // by the integer division.
  EXPECT_EQ(OrvaneStatics::GetEquipmentSellProfit(), Ferrule::BigNum(later.id, later.amount / 4));
  // This kind is priced in PARTS, so the SOFT price expected from the same call further down can
  // only be the fallback.
  EXPECT_EQ(OrvaneStatics::GetEquipmentCost(EquipmentData::EType::FORGE_1).id, Id::PARTS);

  // Removes the configuration root, so this has to come after the checks that read prices from it.
  // From here on each helper must give its fallback.
  Ferrule::Configs::DestroyInstance(true);
  EXPECT_EQ(OrvaneStatics::GetEquipmentCost(EquipmentData::EType::FORGE_1), Ferrule::BigNum(Id::SOFT, 1));
  EXPECT_EQ(OrvaneStatics::GetEquipmentSellProfit(), Ferrule::BigNum(Id::SOFT, 1));
  const Item gun(Type::EQUIPMENT, Id::MERGE_OBJECT, 12);
  EXPECT_EQ(OrvaneStatics::Rarity(&gun), 0);
  EXPECT_EQ(OrvaneStatics::UIEquipmentAddressableSpritePath(&gun, 0), "");
}

TEST_F(OrvaneStaticsTest, EquipmentIconAddressesDependOnTheKind) {
  const Item gun(Type::EQUIPMENT, Id::MERGE_OBJECT, 1);
  const Item piece(Type::EQUIPMENT, "FORGE_3", 4, 2);
  // The index argument picks the sprite, not the item's amount: the gun has amount 1 and is asked
  // for sprite 7, the piece has amount 4 and is asked for sprite 2.
  const std::string gunName = Configs().equipmentSprites.GetSpriteName(EquipmentData::EType::MERGE_OBJECT, 7);
  const std::string pieceName = Configs().equipmentSprites.GetSpriteName(EquipmentData::EType::FORGE_3, 2);
  // Guns share one folder, while a forge piece's folder carries the name of its kind.
  EXPECT_EQ(OrvaneStatics::UIEquipmentAddressableSpritePath(&gun, 7),
            "Assets/_OrvaneVisual/ART/Ironvale/weapon_guns/512x512/" + gunName + ".png");
  EXPECT_EQ(OrvaneStatics::UIEquipmentAddressableSpritePath(&piece, 2),
            "Assets/_OrvaneVisual/ART/2D/EQUIPMENT/ICONS/FORGE_3/" + pieceName + ".png");
  const Item other(Type::BIGNUM, Id::SOFT, 1);
  EXPECT_EQ(OrvaneStatics::UIEquipmentAddressableSpritePath(&other, 0), "");
  EXPECT_EQ(OrvaneStatics::UIEquipmentAddressableSpritePath(nullptr, 0), "");
  EXPECT_EQ(OrvaneStatics::EquipmentType(&piece), EquipmentData::EType::FORGE_3);
  EXPECT_EQ(OrvaneStatics::EquipmentType(&other), EquipmentData::EType::NONE);
}

TEST_F(OrvaneStaticsTest, AnItemsModifiersApplyToTheFloatAndTheBigAttributesInOrder) {
  UseAttributeData(1.25f);
  auto* set = engine::SceneObject::Create("Unit")->AddComponent<Ferrule::AttributeSet>();
  // The float and the big attribute both start at 10 under the same id, so a single modifier has
  // to change both.
  set->AddAttribute({kDamage, 0.0f, 1000.0f, 10.0f});
  set->AddBigAttribute({kDamage, mpz_class(10)});
  std::vector<std::string> changes;
  // Both listeners write to one list, which makes the order of the two changes visible as well as
  // their number.
  set->e_onAttributeChange.Add(set, 1, [&changes](const Ferrule::Attribute&, const Ferrule::AttributeModifier&) { changes.push_back("float"); });
  set->e_onBigAttributeChange.Add(set, 2, [&changes](const Ferrule::BigAttribute&, const Ferrule::BigAttributeModifier&) { changes.push_back("big"); });

  const Item boost("TEST", "BOOST", 2);
  OrvaneStatics::ApplyAttributeModifiersFromItem(set, &boost);
  EXPECT_FLOAT_EQ(set->GetAttributeValue(kDamage), 12.5f);
  EXPECT_EQ(set->GetBigAttributeValue(kDamage), 12) << "10 × 125000 / 100000 in integers";
  EXPECT_THAT(changes, ElementsAre("float", "big"));

  // The same id as the boost that has just worked, so only the amount of 0 can be what stops it.
  const Item none("TEST", "BOOST", 0);
  OrvaneStatics::ApplyAttributeModifiersFromItem(set, &none);
  OrvaneStatics::ApplyAttributeModifiersFromItem(set, nullptr);
  OrvaneStatics::ApplyAttributeModifiersFromItem(nullptr, &boost);
  EXPECT_EQ(changes.size(), 2u) << "nothing for an amount of 0 or missing inputs";

  OrvaneStatics::ApplyAttributeModifiersFromEquippedEquipment(set, EquipmentData::EType::FORGE_2);
  EXPECT_EQ(changes.size(), 2u) << "no board without a game mode";
  StartPlaying();
  // The fake board holds a FORGE_2 piece, whose row multiplies by 1.25 again. It acts on the value
  // already raised above: 12.5 × 1.25 = 15.625.
  m_fakes.cells->m_equipped[EquipmentData::EType::FORGE_2] = Item(Type::EQUIPMENT, "FORGE_2", 1);
  OrvaneStatics::ApplyAttributeModifiersFromEquippedEquipment(set, EquipmentData::EType::FORGE_2);
  EXPECT_FLOAT_EQ(set->GetAttributeValue(kDamage), 15.625f);
}

// It is a component so that it can sit on the pooled object, and it implements the interface
// because PlayVFXDeltaScore looks for the visual by that type. Showing a score only leaves a note
// in the journal.
class FakeDeltaScore : public engine::Component, public IDeltaScoreVisual {
 public:
  void Show(const DeltaScoreShowData& a_data) override { testing::Note("shown " + std::to_string(static_cast<long>(a_data.delta))); }
};

TEST_F(OrvaneStaticsTest, AFloatingNumberComesFromItsPoolWhenThereIsOne) {
  DeltaScoreShowData data;
  data.delta = 250;
  OrvaneStatics::PlayVFXDeltaScore({1.0f, 2.0f, 0.0f}, data);  // no pool: nothing

  const char* address = "Assets/_Orvane/Prefabs/VFX/VFX_DeltaScoreVisual.prefab";
  // Registered before the pool is built, so that the pool's address already leads to a template
  // with the fake visual on it.
  engine::Templates::Register(address, [](engine::SceneObject& a_root) {
    a_root.AddComponent<Ferrule::PoolObject>();
    a_root.AddComponent<FakeDeltaScore>();
  });
  engine::BuildObject("ThePool", [&](engine::SceneObject& a_object) {
    a_object.AddComponent<Ferrule::TheObjectPool>()->m_pools =
        std::vector{Ferrule::TheObjectPool::Pool{Constants::VFX::DELTA_SCORE, {address}, 1}};
  });
  OrvaneStatics::PlayVFXDeltaScore({1.0f, 2.0f, 0.0f}, data);
  // The single entry covers both calls: the one made before the pool existed must have left
  // nothing.
  EXPECT_THAT(testing::Journal(), ElementsAre("shown 250"));
}

}  // namespace
}  // namespace game
