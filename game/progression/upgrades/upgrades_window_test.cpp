/*
 * Drives the upgrades and artifacts window through real tab clicks and game-mode item changes,
 * then reads back labels, colours and sprites. The fixture starts a timed play session with
 * English texts, and each test makes its own window and looks rows up by their type and id key.
 * The two tabs listen to different things: upgrade rows follow both points and upgrade levels,
 * artifact rows only redraw on a sphere change. Rows are made once and kept while the window
 * closes and reopens, so a test can hold a reference to one across changes.
 */
#include "game/progression/upgrades/ui_upgrades_and_artifacts.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/progression/upgrades/ui_artifacts.h"
#include "game/progression/upgrades/ui_upgrade_entry.h"
#include "game/progression/upgrades/ui_upgrades.h"
#include "game/progression/upgrades/upgrades_screens.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using Ferrule::BigNum;
using Ferrule::Item;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
using EType = UIUpgradesAndArtifactsTabButton::EType;

// The tint of a price the player cannot pay.
constexpr engine::Color kUnaffordablePrice{0.84f, 0.82f, 0.90f, 1.0f};

// The window over the shipped upgrade table with play begun.
class UpgradesWindowTest : public testing::TimedPlayTest {
 protected:
  // The templates must be registered before MakeWindow can instantiate one, and English must be
  // loaded because the tests compare texts such as "Lv.3" and "Stage ". A constructor cannot use
  // the ASSERT macros, so a failed start is recorded here and the test body still runs.
  UpgradesWindowTest() {
    RegisterUpgradeScreenTemplates();
    LoadEnglish();
    BuildMode();
    EXPECT_TRUE(RunUntilPlaying());
  }
  // Gives null when no object comes back or its root lacks the window component.
  UIUpgradesAndArtifacts* MakeWindow() {
    engine::SceneObject* object = engine::Templates::Instantiate(kUpgradesAndArtifactsAddress);
    return object ? object->GetComponent<UIUpgradesAndArtifacts>() : nullptr;
  }
  // The keys come in row order, so ElementsAre on the result checks the order as well as the
  // content.
  static std::vector<std::string> Keys(const UIUpgradeEntriesTab& a_tab) {
    std::vector<std::string> keys;
    for (const engine::Ref<UIUpgradeEntry>& entry : a_tab.Entries()) keys.push_back(entry->TypeIdPair());
    return keys;
  }
  // A missing row yields the text "no row", so a wrong key shows up as a readable mismatch in the
  // failed comparison.
  static std::string LevelOf(const UIUpgradeEntriesTab& a_tab, const std::string& a_key) {
    for (const engine::Ref<UIUpgradeEntry>& entry : a_tab.Entries()) {
      if (entry->TypeIdPair() == a_key) return entry->m_level->Text();
    }
    return "no row";
  }
  // Returns the price as the raw label text, with the sprite tag of the currency still in front of
  // the number.
  static std::string CostOf(const UIUpgradeEntriesTab& a_tab, const std::string& a_key) {
    for (const engine::Ref<UIUpgradeEntry>& entry : a_tab.Entries()) {
      if (entry->TypeIdPair() == a_key) return entry->m_checkItemCost->m_costText->Text();
    }
    return "no row";
  }
};

// Index 0 of a tab's sprites and colours is the resting look and index 1 the chosen one; a click
// has to change both tabs, not just the one pressed.
TEST_F(UpgradesWindowTest, TheWindowOpensOnTheUpgradesTabAndTheTabButtonsSwitchIt) {
  UIUpgradesAndArtifacts* window = MakeWindow();
  ASSERT_TRUE(window);
  // Stops the test before the indexing below if the window found a different number of tabs.
  ASSERT_EQ(window->Tabs().size(), 2u);
  UIUpgradesAndArtifactsTabButton* upgradesTab = window->Tabs()[0].Get();
  UIUpgradesAndArtifactsTabButton* artifactsTab = window->Tabs()[1].Get();
  EXPECT_TRUE(window->m_upgrades->Owner().ActiveSelf());
  EXPECT_FALSE(window->m_artifacts->Owner().ActiveSelf());
  EXPECT_EQ(upgradesTab->m_background->GetSprite(), upgradesTab->m_backgroundSprites[1]);
  EXPECT_EQ(artifactsTab->m_background->GetSprite(), artifactsTab->m_backgroundSprites[0]);

  artifactsTab->Owner().GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(window->m_upgrades->Owner().ActiveSelf());
  EXPECT_TRUE(window->m_artifacts->Owner().ActiveSelf());
  EXPECT_EQ(artifactsTab->m_background->GetSprite(), artifactsTab->m_backgroundSprites[1]);
  EXPECT_EQ(artifactsTab->m_texts[0]->GetColor(), artifactsTab->m_textColors[1]);
  EXPECT_EQ(upgradesTab->m_texts[0]->GetColor(), upgradesTab->m_textColors[0]);

  // The window is closed while artifacts are showing, so finding upgrades active afterwards proves
  // that opening resets the choice.
  window->Owner().SetActive(false);
  window->Owner().SetActive(true);
  EXPECT_TRUE(window->m_upgrades->Owner().ActiveSelf()) << "each opening starts on the upgrades tab";
}

TEST_F(UpgradesWindowTest, OnlyChildrenWithATabButtonBecomeTabsAndMissingArtIsDrawnAsNone) {
  UIUpgradesAndArtifacts* window = nullptr;
  engine::BuildObject("Window", [&window](engine::SceneObject& a_root) {
    engine::SceneObject* tabs = engine::SceneObject::Create("Tabs", &a_root);
    // Has no tab button component, so it must not count: two children, one tab.
    engine::SceneObject::Create("Decoration", tabs);
    engine::SceneObject* tab = engine::SceneObject::Create("Tab", tabs);
    tab->AddComponent<engine::Button>();
    auto* button = tab->AddComponent<UIUpgradesAndArtifactsTabButton>();
    button->m_type = EType::ARTIFACTS;
    button->m_background = tab->AddComponent<engine::Image>();
    // The list has one entry, so the chosen state, index 1, has nothing to draw and the image must
    // end up without a sprite.
    button->m_backgroundSprites = {nullptr};  // no active sprite
    window = a_root.AddComponent<UIUpgradesAndArtifacts>();
    // Set after the component is added, so the test relies on the window gathering its tabs later
    // than AddComponent.
    window->m_tabsParent = tabs;
  });
  ASSERT_TRUE(window);
  ASSERT_EQ(window->Tabs().size(), 1u);
  window->OnTabClick(EType::ARTIFACTS);  // no tabs set: nothing to show or hide, and no crash
  EXPECT_EQ(window->Tabs()[0]->m_background->GetSprite(), nullptr);
}

TEST_F(UpgradesWindowTest, TheUpgradesTabListsTheTableInOrderAndFollowsPointsAndLevels) {
  // Given before the window exists, so the row can only learn level 3 by reading the stored state,
  // not from a change event.
  MainGameMode::Add(Item(Type::UPGRADE, "INCOME_MF_XP", 3), true);
  UIUpgradesAndArtifacts* window = MakeWindow();
  UIUpgrades& upgrades = *window->m_upgrades;
  EXPECT_THAT(Keys(upgrades), ElementsAre("UPGRADE_DAMAGE", "UPGRADE_INCOME_MF_SOFT", "UPGRADE_INCOME_MF_XP",
                                          "UPGRADE_INCOME_MF_PARTS", "UPGRADE_MERGE_OBJECT_LEVEL", "UPGRADE_EQUIPMENT_LEVEL"));
  EXPECT_EQ(LevelOf(upgrades, "UPGRADE_INCOME_MF_XP"), "Lv.3") << "rows start from the stored level";
  // Held by reference through the point change below, which works because a redraw updates the row
  // in place. Price pills count the other way round from tabs: sprite 0 is affordable, sprite 1 is
  // not.
  const UICheckItemCost& firstPrice = *upgrades.Entries()[0]->m_checkItemCost;
  EXPECT_EQ(firstPrice.m_costText->GetColor(), kUnaffordablePrice) << "no points yet";
  EXPECT_EQ(firstPrice.m_background->GetSprite(), firstPrice.m_backgroundSprites[1]) << "on the not-affordable pill";

  MainGameMode::Add(BigNum(Id::UPGRADE, 5), true);
  EXPECT_EQ(firstPrice.m_costText->GetColor(), engine::Color::White()) << "every row redraws on a point change";
  EXPECT_EQ(firstPrice.m_background->GetSprite(), firstPrice.m_backgroundSprites[0]) << "and its pill with it";

  // The window is open, so the new level must arrive through the item event without reopening.
  MainGameMode::Add(Item(Type::UPGRADE, "DAMAGE", 2), true);
  EXPECT_EQ(LevelOf(upgrades, "UPGRADE_DAMAGE"), "Lv.2");
  // An id with no row in the table must pass through the same listener without adding to the six
  // rows.
  MainGameMode::Add(Item(Type::UPGRADE, "NOT_IN_THE_TABLE", 1), true);
  EXPECT_EQ(upgrades.Entries().size(), 6u) << "an item change makes no new row";

  // While closed, the stored level goes from 2 to 3 but the label keeps "Lv.2"; the reopening then
  // has to catch up from the stored level.
  window->Owner().SetActive(false);
  MainGameMode::Add(Item(Type::UPGRADE, "DAMAGE", 1), true);
  EXPECT_EQ(LevelOf(upgrades, "UPGRADE_DAMAGE"), "Lv.2") << "a closed tab does not listen";
  window->Owner().SetActive(true);
  EXPECT_EQ(LevelOf(upgrades, "UPGRADE_DAMAGE"), "Lv.3") << "it redraws when it opens";
  EXPECT_EQ(upgrades.Entries().size(), 6u) << "the rows are kept";
}

TEST_F(UpgradesWindowTest, TheArtifactsTabNamesTheResetStageAndRedrawsOnSpheres) {
  UIUpgradesAndArtifacts* window = MakeWindow();
  window->OnTabClick(EType::ARTIFACTS);
  UIArtifacts& artifacts = *window->m_artifacts;
  // The expected stage is read from the configuration, so retuning it does not break this check;
  // the prices below are fixed texts and do depend on the shipped table.
  EXPECT_EQ(artifacts.m_unlockAtText->Text(), "Stage " + std::to_string(Configs().general.resetStageUnlockAtStage));
  EXPECT_THAT(Keys(artifacts), ElementsAre("ARTIFACT_MERGE_OBJECT_LEVEL", "ARTIFACT_EQUIPMENT_LEVEL"));
  EXPECT_EQ(CostOf(artifacts, "ARTIFACT_EQUIPMENT_LEVEL"), "<sprite name=BIGNUM_SPHERE>1.50K");

  // The level is stored at once but the row stays at "Lv.0", since this tab waits for a sphere
  // change.
  MainGameMode::Add(Item(Type::ARTIFACT, "EQUIPMENT_LEVEL", 1), true);
  EXPECT_EQ(LevelOf(artifacts, "ARTIFACT_EQUIPMENT_LEVEL"), "Lv.0") << "item changes are not followed";
  // Any change of spheres triggers the redraw, which picks up the level stored above. The new
  // price lies just under 4200 and reads 4.19K, so surplus digits are cut off, not rounded up.
  MainGameMode::Add(BigNum(Id::SPHERE, 10), true);
  EXPECT_EQ(LevelOf(artifacts, "ARTIFACT_EQUIPMENT_LEVEL"), "Lv.1") << "a sphere change redraws every row";
  // 1500 × 2 × 1.4 with three decimals of the power, which the decimal form holds as 1.399...
  EXPECT_EQ(CostOf(artifacts, "ARTIFACT_EQUIPMENT_LEVEL"), "<sprite name=BIGNUM_SPHERE>4.19K");
}

}  // namespace
}  // namespace game
