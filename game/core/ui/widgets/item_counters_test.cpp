// The live counter and its passive sibling: the texts of items and big numbers (with and
// without icons, prefixes and postfixes), which changes a counter follows, and its wait for
// play to begin.

#include <gtest/gtest.h>

#include <string>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/game_core_fixture.h"
#include "game/core/ui/widgets/ui_item_count.h"
#include "game/core/ui/widgets/ui_item_counter.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The counters get their fields while the object is off, and enabling them comes last, so the
// tests can read a text straight after MakeCounter().
class ItemCountersTest : public testing::GameCoreTest {
 protected:
  struct Setup {
    std::string type;
    std::string id;
    bool withIcon = false;
    std::string prefixSID;
    std::string postfixSID;
  };
  static UIItemCounter* MakeCounter(const Setup& a_setup) {
    engine::SceneObject* object = engine::SceneObject::Create("Counter");
    object->SetActive(false);
    UIItemCounter* counter = object->AddComponent<UIItemCounter>();
    counter->m_itemType = a_setup.type;
    counter->m_itemId = a_setup.id;
    counter->m_withIcon = a_setup.withIcon;
    counter->m_prefixSID = a_setup.prefixSID;
    counter->m_postfixSID = a_setup.postfixSID;
    counter->m_counter = object->AddComponent<engine::Label>();
    object->SetActive(true);
    return counter;
  }
  static const std::string& Text(const UIItemCounter* a_counter) { return a_counter->m_counter->Text(); }
};

// A BIGNUM entry drops the prefix and keeps the postfix, while an UPGRADE entry keeps both, with
// the icon between prefix and number. An entry the store does not hold reads 0, but a counter with
// no type and id stays blank.
TEST_F(ItemCountersTest, ACounterShowsItsEntryInTheFormOfItsKind) {
  struct Case {
    Setup setup;
    std::string shown;
  };
  // The new game's store holds 50 SOFT; the test adds 1 234 567 SOFT and 7 UPGRADE/DAMAGE.
  const Case cases[] = {
      {{Type::BIGNUM, Id::SOFT, false, "SID_PRE", "SID_POST"}, "1.23MSID_POST"},
      {{Type::BIGNUM, Id::SOFT, true, "SID_PRE", ""}, "<sprite name=BIGNUM_SOFT>1.23M"},
      {{Type::BIGNUM, Id::SPHERE, false, "", ""}, "0"},
      {{Type::UPGRADE, Id::DAMAGE, false, "SID_PRE", "SID_POST"}, "SID_PRE7SID_POST"},
      {{Type::UPGRADE, Id::DAMAGE, true, "SID_PRE", "SID_POST"}, "SID_PRE<sprite name=UPGRADE_DAMAGE>7SID_POST"},
      {{Type::UPGRADE, Id::SOFT, false, "", ""}, "0"},
      {{"", "", false, "", ""}, ""},
  };
  StartPlaying();
  // Added to the starting 50 this makes 1 234 567, shown as 1.23M.
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, mpz_class(1234517)), true);
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::DAMAGE, 7), true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Text(MakeCounter(c.setup)), c.shown);
  }
}

// The entry is matched on type and id together: HARD shares the type of one counter, and
// UPGRADE/SOFT shares the type of one and the id of the other, yet neither moves a text.
TEST_F(ItemCountersTest, ACounterFollowsOnlyItsOwnEntryWhileShown) {
  StartPlaying();
  UIItemCounter* soft = MakeCounter({Type::BIGNUM, Id::SOFT, false, "", ""});
  UIItemCounter* level = MakeCounter({Type::UPGRADE, Id::DAMAGE, false, "", ""});
  // 50 + 950 is exactly 1000, which already takes the short form with K; 999 is still written out
  // in full.
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, mpz_class(950)), true);
  MainGameMode::Add(Ferrule::BigNum(Id::HARD, mpz_class(5)), true);
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::SOFT, 3), true);
  EXPECT_EQ(Text(soft), "1.00K");
  EXPECT_EQ(Text(level), "0");
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::DAMAGE, 2), true);
  EXPECT_EQ(Text(level), "2");

  // The second 2 arrives while the object is off: the store then holds 4 and the label still says
  // 2, until enabling reads the store.
  level->Owner().SetActive(false);
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::DAMAGE, 2), true);
  EXPECT_EQ(Text(level), "2") << "a hidden counter does not react";
  level->Owner().SetActive(true);
  EXPECT_EQ(Text(level), "4") << "and reads the store again when shown";
}

TEST_F(ItemCountersTest, ACounterShownBeforePlayWaitsForItToBegin) {
  // Made before StartPlaying(), so both the text and the postfix are still empty.
  UIItemCounter* soft = MakeCounter({Type::BIGNUM, Id::SOFT, false, "", "SID_POST"});
  EXPECT_EQ(Text(soft), "");
  EXPECT_TRUE(soft->m_postfix.empty());
  StartPlaying();
  EXPECT_EQ(Text(soft), "50SID_POST") << "the new game's coins, once play has begun";
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, mpz_class(25)), true);
  EXPECT_EQ(Text(soft), "75SID_POST");
}

// Refresh() is called in two forms. A pointer to an item keeps prefix and postfix, and a BIGNUM
// item gets a space after its icon; a big number drops both and has no space.
TEST_F(ItemCountersTest, APassiveCountShowsWhatItIsHanded) {
  engine::SceneObject* object = engine::SceneObject::Create("Count");
  object->SetActive(false);
  UIItemCount* count = object->AddComponent<UIItemCount>();
  count->m_prefixSID = "SID_PRE";
  count->m_postfixSID = "SID_POST";
  count->m_counter = object->AddComponent<engine::Label>();
  object->SetActive(true);

  struct Case {
    bool withIcon;
    Ferrule::Item item;
    std::string shown;
  };
  const Case cases[] = {
      {false, {Type::UPGRADE, Id::DAMAGE, 4}, "SID_PRE4SID_POST"},
      {true, {Type::UPGRADE, Id::DAMAGE, 4}, "SID_PRE<sprite name=UPGRADE_DAMAGE>4SID_POST"},
      {true, {Type::BIGNUM, Id::SOFT, 12345}, "SID_PRE<sprite name=BIGNUM_SOFT> 12.34KSID_POST"},
  };
  for (const Case& c : cases) {
    // One count serves all the cases, so the flag has to be read at each Refresh() and not just on
    // enabling.
    count->m_withIcon = c.withIcon;
    count->Refresh(&c.item);
    EXPECT_EQ(count->m_counter->Text(), c.shown);
    EXPECT_EQ(count->TypeIdPair(), c.item.TypeIDPair());
  }
  // A null item clears the type and id pair but leaves the label with the text of the last case.
  count->Refresh(nullptr);
  EXPECT_EQ(count->m_counter->Text(), "SID_PRE<sprite name=BIGNUM_SOFT> 12.34KSID_POST") << "nothing to show";
  EXPECT_EQ(count->TypeIdPair(), "");

  // Given as a string because 2.5 trillion does not fit a long where that type has 32 bits.
  count->Refresh(Ferrule::BigNum(Id::PARTS, mpz_class("2500000000000")));
  EXPECT_EQ(count->m_counter->Text(), "<sprite name=BIGNUM_PARTS>2.50T") << "a big number takes no prefix or postfix";
  EXPECT_EQ(count->TypeIdPair(), "BIGNUM_PARTS");
  count->m_withIcon = false;
  count->Refresh(Ferrule::BigNum(Id::PARTS, mpz_class(999)));
  EXPECT_EQ(count->m_counter->Text(), "999");
}

}  // namespace
}  // namespace game
