// The price label and the board's buy button: the affordable look against the owned amount,
// the texts with and without the owned amount, which changes redraw the label, prices in
// an item the player never held, and the level and price the buy button shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/game_core_fixture.h"
#include "game/economy/cost/ui_add_cell_item_button.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Builds labels by hand on top of a started game, so that each test can change the player's
// amounts through MainGameMode and watch the label react.
class CostLabelTest : public testing::GameCoreTest {
 protected:
  CostLabelTest() { StartPlaying(); }

  // The component is added before its parts are set, which works because nothing is drawn until
  // Refresh. The parent is for the buy button test, where the label has to be switched off and on
  // together with the button.
  UICheckItemCost* MakeLabel(bool a_setCurrentAmount, engine::SceneObject* a_parent = nullptr) {
    engine::SceneObject* object = engine::SceneObject::Create("Cost", a_parent);
    UICheckItemCost* cost = object->AddComponent<UICheckItemCost>();
    cost->m_background = object->AddComponent<engine::Image>();
    cost->m_backgroundSprites = {m_affordable, m_tooDear};
    cost->m_costText = engine::SceneObject::Create("Text", object)->AddComponent<engine::Label>();
    cost->m_setCurrentAmount = a_setCurrentAmount;
    return cost;
  }
  bool ShowsAffordable(const UICheckItemCost* a_cost) const {
    const engine::SpritePtr& shown = a_cost->m_background->GetSprite();
    // Without this check a background that was never set would pass for the too-dear one.
    EXPECT_TRUE(shown == m_affordable || shown == m_tooDear) << "one of the two backgrounds";
    return shown == m_affordable;
  }
  static const std::string& Text(const UICheckItemCost* a_cost) { return a_cost->m_costText->Text(); }

  // Sprites are compared by pointer, so two empty ones are enough to tell the states apart.
  engine::SpritePtr m_affordable = std::make_shared<engine::Sprite>();
  engine::SpritePtr m_tooDear = std::make_shared<engine::Sprite>();
};

TEST_F(CostLabelTest, AnItemPriceTurnsAffordableWhenTheOwnedAmountReachesIt) {
  MainGameMode::Add(Ferrule::Item(Type::CURRENCY, Id::HARD, 3));
  UICheckItemCost* cost = MakeLabel(false);
  // The big cost of 0 must be ignored for a plain currency; if it were read as the price, the
  // label would be affordable at once.
  cost->Refresh(Ferrule::Item(Type::CURRENCY, Id::HARD, 5), 0);
  EXPECT_FALSE(ShowsAffordable(cost)) << "5 against 3 owned";
  EXPECT_EQ(Text(cost), "<sprite name=CURRENCY_HARD>5");

  // No Refresh follows: 3 + 2 reaches the price of 5 only if the label hears the change event by
  // itself, and equality has to count as affordable.
  MainGameMode::Add(Ferrule::Item(Type::CURRENCY, Id::HARD, 2));
  EXPECT_TRUE(ShowsAffordable(cost)) << "the store's item grew to 5";
  EXPECT_EQ(Text(cost), "<sprite name=CURRENCY_HARD>5") << "the price stays";
  ASSERT_TRUE(cost->CurrentCost().has_value());
  EXPECT_EQ(cost->CurrentCost()->amount, 5);
}

TEST_F(CostLabelTest, TheTextAndTheLookFollowTheCostAndWhatIsOwned) {
  // The new game holds 50 SOFT and no SPHERE.
  struct Case {
    const char* what;
    bool setCurrentAmount;
    Ferrule::Item cost;
    long bigCost;
    const char* prefix;
    bool affordable;
    const char* text;
  };
  // The stock of 50 is tried from both sides, with 20 below it and 51 just above. The item amount
  // of 999 next to the price 51 would show up in the text if it were read. The SPHERE rows check
  // that a big number never held counts as 0, so a price of 0 is met and 1 is not.
  const Case cases[] = {
      {"big price below the stock", false, {Type::BIGNUM, Id::SOFT, 0}, 20, "", true, "<sprite name=BIGNUM_SOFT>20"},
      {"with the owned amount", true, {Type::BIGNUM, Id::SOFT, 0}, 20, "", true, "<sprite name=BIGNUM_SOFT>50/20"},
      {"big price above the stock", true, {Type::BIGNUM, Id::SOFT, 0}, 1234567, "x", false,
       "x<sprite name=BIGNUM_SOFT>50/1.23M"},
      {"the item's amount is not the big price", false, {Type::BIGNUM, Id::SOFT, 999}, 51, "", false,
       "<sprite name=BIGNUM_SOFT>51"},
      {"a price of 0 in a currency never held", false, {Type::BIGNUM, Id::SPHERE, 0}, 0, "", true,
       "<sprite name=BIGNUM_SPHERE>0"},
      {"one of a currency never held", true, {Type::BIGNUM, Id::SPHERE, 0}, 1, "", false, "<sprite name=BIGNUM_SPHERE>0/1"},
  };
  for (const Case& c : cases) {
    // A new label for each case keeps the text and background of one case from hiding a missing
    // redraw in the next.
    UICheckItemCost* cost = MakeLabel(c.setCurrentAmount);
    cost->Refresh(c.cost, mpz_class(c.bigCost), c.prefix);
    EXPECT_EQ(ShowsAffordable(cost), c.affordable) << c.what;
    EXPECT_EQ(Text(cost), c.text) << c.what;
  }
}

TEST_F(CostLabelTest, OnlyChangesOfItsOwnCurrencyRedrawTheLabelWhileItIsEnabled) {
  UICheckItemCost* cost = MakeLabel(true);
  cost->Refresh(Ferrule::Item(Type::BIGNUM, Id::SOFT, 0), 60);
  EXPECT_FALSE(ShowsAffordable(cost));

  // Any redraw would overwrite this marker. Comparing the usual text could not reveal a redraw
  // that wrote the same words again.
  cost->m_costText->SetText("untouched");
  MainGameMode::Add(Ferrule::BigNum(Id::PARTS, 100), true);
  MainGameMode::Add(Ferrule::Item(Type::CURRENCY, Id::SOFT, 100));  // same id, another type
  EXPECT_EQ(Text(cost), "untouched") << "other currencies do not redraw the label";

  // 50 + 10 meets the price of 60 exactly.
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 10), true);
  EXPECT_TRUE(ShowsAffordable(cost));
  EXPECT_EQ(Text(cost), "<sprite name=BIGNUM_SOFT>60/60");

  cost->Owner().SetActive(false);
  // Brings the stock to 100 while the label is not subscribed. Enabling it subscribes again but
  // does not redraw, so the old 60/60 stays.
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 40), true);
  cost->Owner().SetActive(true);
  EXPECT_EQ(Text(cost), "<sprite name=BIGNUM_SOFT>60/60") << "a hidden label does not follow";
  // 60 + 40 - 95 leaves 5, so the amount added while the label was hidden shows as soon as the
  // next change arrives.
  MainGameMode::Remove(Ferrule::BigNum(Id::SOFT, 95));
  EXPECT_FALSE(ShowsAffordable(cost)) << "enabled again, it follows again";
  EXPECT_EQ(Text(cost), "<sprite name=BIGNUM_SOFT>5/60");
}

TEST_F(CostLabelTest, APriceInAnItemNeverHeldCountsNothingOwnedAndSaysSoOnEachRedraw) {
  UICheckItemCost* cost = MakeLabel(true);
  // Cleared so that the count below holds only the errors of the two Refresh calls.
  m_log.Clear();
  cost->Refresh(Ferrule::Item(Type::CURRENCY, "GEMS", 2), 0);
  EXPECT_FALSE(ShowsAffordable(cost));
  EXPECT_EQ(Text(cost), "<sprite name=CURRENCY_GEMS>0/2");
  cost->Refresh(Ferrule::Item(Type::CURRENCY, "GEMS", 0), 0);
  EXPECT_TRUE(ShowsAffordable(cost)) << "nothing owned pays a price of nothing";
  std::size_t told = 0;
  // Matches the start alone, so whatever ToString writes after the id does not matter.
  for (const std::string& error : m_log.Errors()) told += error.starts_with("Item is null! Item: CURRENCY/GEMS") ? 1 : 0;
  EXPECT_EQ(told, 2u);
}

TEST_F(CostLabelTest, TheBuyButtonShowsTheNextLevelThePriceAndTheKindAndCallsBackOnClick) {
  engine::SceneObject* object = engine::SceneObject::Create("Buy");
  object->AddComponent<engine::Image>();
  engine::Button* button = object->AddComponent<engine::Button>();
  UIAddCellItemButton* buy = object->AddComponent<UIAddCellItemButton>();
  buy->m_checkCost = MakeLabel(false, object);
  buy->m_addLevel = engine::SceneObject::Create("Level", object)->AddComponent<engine::Label>();
  buy->m_icon = engine::SceneObject::Create("Icon", object)->AddComponent<engine::Image>();
  const engine::SpritePtr gunIcon = std::make_shared<engine::Sprite>();
  // The list is indexed by the kind's value, so the gun icon at index 1 is the one MERGE_OBJECT
  // has to pick.
  buy->m_equipmentIcons = {nullptr, gunIcon};

  // Base-level upgrades: 2 upgrades and 1 artifact make the next gun level 4.
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::MERGE_OBJECT_LEVEL, 2));
  MainGameMode::Add(Ferrule::Item(Type::ARTIFACT, Id::MERGE_OBJECT_LEVEL, 1));
  int clicks = 0;
  buy->Refresh(Ferrule::Item(Type::BIGNUM, Id::SOFT, 0), 75, EquipmentData::EType::MERGE_OBJECT, [&clicks] { ++clicks; });
  EXPECT_EQ(buy->m_addLevel->Text(), "SID_LEVEL 4");
  EXPECT_EQ(Text(buy->m_checkCost.Get()), "<sprite name=BIGNUM_SOFT>75");
  // 75 against the 50 SOFT of a new game. The clicks below still reach the callback, because the
  // button itself does not check the price.
  EXPECT_FALSE(ShowsAffordable(buy->m_checkCost.Get()));
  EXPECT_EQ(buy->m_icon->GetSprite(), gunIcon);

  button->Click();
  // The second click shows that the callback is kept rather than used up by the first.
  button->Click();
  EXPECT_EQ(clicks, 2);

  // Enabled again, it redraws from what it kept.
  object->SetActive(false);
  // One more upgrade while the button is off raises the next level from 4 to 5. The text is
  // emptied as well, so only the redraw on enabling can write the expected level.
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::MERGE_OBJECT_LEVEL, 1));
  buy->m_addLevel->SetText("");
  object->SetActive(true);
  EXPECT_EQ(buy->m_addLevel->Text(), "SID_LEVEL 5");

  // A kind without an icon keeps the icon it has.
  buy->Refresh(Ferrule::Item(Type::BIGNUM, Id::PARTS, 0), 0, EquipmentData::EType::FORGE_2, nullptr);
  // The kind's value lies past the end of the two-entry list, so Redraw leaves the image alone.
  EXPECT_EQ(buy->m_icon->GetSprite(), gunIcon);
  button->Click();
  // The null callback replaced the counting one, so the count stays where the first two clicks
  // left it.
  EXPECT_EQ(clicks, 2) << "no callback, no call";
}

}  // namespace
}  // namespace game
