/*
 * Checks the forge level popup: the rarity chances it lists, the purchase of a level and its
 * opening through the main interface. The tests change the forge level and the currency through
 * MainGameMode, then compare the texts the popup shows. StartPlaying has to come first, since it
 * brings the mode into play and creates the popup. Configuration that a test needs is set before
 * that.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/economy/forge/ui/forge_screen_templates.h"
#include "game/economy/forge/ui/ui_forge_levels.h"
#include "game/economy/forge/ui/ui_forge_rarity_info.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

using ::testing::ElementsAre;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

class ForgeLevelsPopupTest : public testing::TimedPlayTest {
 protected:
  ForgeLevelsPopupTest() {
    RegisterForgeScreenTemplates();
    LoadEnglish();
  }

  void StartPlaying() {
    BuildMode();
    ASSERT_TRUE(RunUntilPlaying());
    Frame();
    engine::SceneObject* object = engine::Templates::Instantiate(kForgeLevelsAddress);
    ASSERT_TRUE(object);
    m_popup = object->GetComponent<UIForgeLevels>();
    ASSERT_TRUE(m_popup);
  }

  // One line of the popup as the player reads it. The defaulted equality lets a test compare the
  // whole list at once.
  struct Row {
    std::string now, next;
    bool locked;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    // The texts are read from the labels, so the rounding to one decimal is checked along with the
    // chances.
    for (const engine::Ref<UIForgeRarityInfo>& entry : m_popup->Entries()) {
      rows.push_back({entry->m_currentChance->Text(), entry->m_nextChance->Text(), entry->m_lockObject->ActiveSelf()});
    }
    return rows;
  }
  static void SetBoughtLevel(std::int32_t a_level) {
    // Add changes the level by an amount and cannot set it, so the difference is added: from level
    // 9 to 30 it adds 21.
    const std::int32_t now = MainGameMode::GetItemAmount(Type::FORGE, Id::LEVEL);
    MainGameMode::Add(Ferrule::Item(Type::FORGE, Id::LEVEL, a_level - now), true);
  }

  UIForgeLevels* m_popup = nullptr;
};

TEST_F(ForgeLevelsPopupTest, RowsShowEachRarityChanceNowAndAtTheNextLevel) {
  Configs().forge.rarityUnlockStages = {0, 10, 30};
  StartPlaying();
  struct Case {
    std::int32_t level;
    std::vector<Row> rows;
    std::string current, next;
  };
  // At level 9 the second rarity, unlocked at 10, has no chance yet but already shows 5.7% for the
  // next level, and its lock follows the current level. At 30 the third rarity is open, so a level
  // equal to the unlock stage counts as reached. Each column adds up to 100%, as in 70.2 + 28.5 +
  // 1.3.
  const Case cases[] = {
      {9,
       {{"100.0%", "94.3%", false}, {"0.0%", "5.7%", true}, {"0.0%", "0.0%", true}},
       "Lv. 9",
       "Lv. 10"},
      {30,
       {{"70.2%", "69.2%", false}, {"28.5%", "28.4%", false}, {"1.3%", "2.4%", false}},
       "Lv. 30",
       "Lv. 31"},
  };
  for (const Case& test : cases) {
    SetBoughtLevel(test.level);
    m_popup->Toggle(true);
    EXPECT_TRUE(m_popup->Owner().ActiveSelf());
    EXPECT_EQ(Rows(), test.rows) << "forge level " << test.level;
    EXPECT_EQ(m_popup->m_currentLevel->Text(), test.current);
    EXPECT_EQ(m_popup->m_nextLevel->Text(), test.next);
  }
  // Showing again reuses the rows made the first time.
  EXPECT_EQ(m_popup->Entries().size(), 3u);
  // With false, GetEntry returns a row that exists or null. Index 7 lies past the three rows and
  // gives null.
  EXPECT_EQ(m_popup->GetEntry(1, false), m_popup->Entries()[1].Get());
  EXPECT_EQ(m_popup->GetEntry(7, false), nullptr);
}

TEST_F(ForgeLevelsPopupTest, UpgradeBuysOneLevelForItsHardPriceOrNothing) {
  StartPlaying();
  // Levels from upgrades raise the forge level but not the price.
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::EQUIPMENT_LEVEL, 4), true);
  // The price is looked up by the number of bought levels, here 0, although the popup shows level
  // 4.
  const Ferrule::BigNum price = Configs().forge.GetUpgradeCost(0);
  ASSERT_GT(price.amount, 0);
  m_popup->Toggle(true);
  ASSERT_TRUE(m_popup->m_checkCost->CurrentCost());
  EXPECT_EQ(m_popup->m_checkCost->CurrentCost()->type, "BIGNUM");
  EXPECT_EQ(m_popup->m_checkCost->CurrentCost()->id, price.id);
  EXPECT_EQ(m_popup->m_checkCost->CurrentBigNumCost(), price.amount);

  // One short of the price: nothing is taken and the level stays.
  MainGameMode::Add(Ferrule::BigNum(price.id, price.amount - 1), true);
  m_popup->OnUpgradeClick();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::FORGE, Id::LEVEL), 0);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(price.id), price.amount - 1);
  EXPECT_EQ(m_popup->m_currentLevel->Text(), "Lv. 4");

  // This adds the one unit that was missing, so the balance equals the price exactly. That must be
  // enough, and the purchase must leave 0.
  MainGameMode::Add(Ferrule::BigNum(price.id, mpz_class(1)), true);
  m_popup->OnUpgradeClick();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::FORGE, Id::LEVEL), 1);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(price.id), 0);
  // No Toggle comes between the click and these checks, so the popup has to refresh its level and
  // price itself: 4 levels from upgrades and 1 bought make 5, while the price moves to that of
  // index 1.
  EXPECT_EQ(m_popup->m_currentLevel->Text(), "Lv. 5");
  EXPECT_EQ(m_popup->m_checkCost->CurrentBigNumCost(), Configs().forge.GetUpgradeCost(1).amount);
}

TEST_F(ForgeLevelsPopupTest, TheMainInterfaceOpensAndTheCloseButtonHidesIt) {
  StartPlaying();
  UIMain* ui = BuildMainUI();
  // ToggleForgeLevels is static and reaches the popup through this reference, so it has to be set
  // before the call.
  ui->m_forgeLevels = InterfaceRef<IToggleScreen>(m_popup);
  UIMain::ToggleForgeLevels(true);
  EXPECT_TRUE(m_popup->Owner().ActiveSelf());
  EXPECT_FALSE(m_popup->Entries().empty());
  Frames(60);
  m_popup->m_closeButton->Click();
  // Opening shows at once, but the popup is given frames to close before it is checked as hidden.
  Frames(60);
  EXPECT_FALSE(m_popup->Owner().ActiveSelf());
}

}  // namespace
}  // namespace game
