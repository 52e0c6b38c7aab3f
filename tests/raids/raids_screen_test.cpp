// The raids screen and the wasp event as the player sees them in the whole main scene,
// headless, at the smallest and the largest supported screen: the raids button unlocked and
// clear of every other button, the panel opened with the pointer and its list scrolled to
// the end, a raid entered for its key, fought to its end and the common road taken up again,
// a raid left through the exit button, and the wasp tapped in flight and its popup; written
// as PNG files for a person to look at.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/attribute_set.h"
#include "framework/locale/locale.h"
#include "game/battle/raids/ui_raid.h"
#include "game/battle/raids/ui_raid_button.h"
#include "game/battle/raids/ui_raid_entry.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/units/health.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/units_controller.h"
#include "game/battle/wasp/ui_qte_wasp.h"
#include "game/battle/wasp/ui_qte_wasp_popup.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/shop/ui_shop_entry_bundle.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::MainGameMode;
using game::UIMain;
namespace Id = game::Constants::Item::Id;
namespace Type = game::Constants::Item::Type;

// Names the raid both as a stage id and as the item id under which its progress is stored in STAGE
// and STAGE_MAX.
constexpr char kRaid[] = "RAID_SOFT";
// The currency spent to enter kRaid.
constexpr char kKey[] = "KEY_SOFT";

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from x 0
// to 10 and one from x 10 to 20 are clear of each other.
bool Overlap(const engine::Rect& a_one, const engine::Rect& a_other) {
  return a_one.x < a_other.x + a_other.width && a_other.x < a_one.x + a_one.width && a_one.y < a_other.y + a_other.height &&
         a_other.y < a_one.y + a_one.height;
}

// Each edge may stick out by up to half a pixel, which absorbs rounding in the layout. In a frame
// that ends at 540, a right edge at 540.4 passes and one at 540.6 does not.
bool Inside(const engine::Rect& a_inner, const engine::Rect& a_outer) {
  constexpr float kSlack = 0.5f;
  return a_inner.x >= a_outer.x - kSlack && a_inner.y >= a_outer.y - kSlack &&
         a_inner.x + a_inner.width <= a_outer.x + a_outer.width + kSlack &&
         a_inner.y + a_inner.height <= a_outer.y + a_outer.height + kSlack;
}

class RaidsScreenTest : public app::testing::MainSceneSizesTest {
 protected:
  // Clicks the button while it is still locked, then stores the stage just below the unlock stage
  // and sets the keys to a_keys. For an unlock stage of 20 the stored stage becomes 19, which is
  // shown as 20.
  void StartWithRaidsUnlocked(std::int32_t a_keys) {
    // An ASSERT that fails in a helper only returns from that helper, so this wrapper is what
    // stops the setup here when the scene did not start.
    ASSERT_NO_FATAL_FAILURE(StartMainScene());
    // The argument true includes inactive objects, which is needed because the panel is closed at
    // this point.
    m_raid = engine::FindObjectOfType<game::UIRaid>(true);
    m_button = engine::FindObjectOfType<game::UIRaidButton>();
    m_stages = dynamic_cast<game::StageController*>(MainGameMode::Live()->SController());
    ASSERT_NE(m_raid, nullptr);
    ASSERT_NE(m_button, nullptr);
    ASSERT_NE(m_stages, nullptr);
    Click(m_button);
    ASSERT_FALSE(m_raid->Owner().ActiveSelf()) << "locked below its stage";
    // The button unlocks once the shown stage (stored + 1) reaches its unlock stage.
    MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, m_button->UnlockStage() - 1 - CommonStage()), true);
    // Adds the difference to the keys already held, so the total is a_keys whatever the scene
    // started with.
    MainGameMode::Add(Ferrule::BigNum(kKey, a_keys - Keys()), true);
    RunFor(1.5);  // the locked click's message fades
  }
  // Needs the button unlocked and the panel closed. It serves both on the common road and during a
  // raid, since entering a raid closes the panel.
  void OpenPanel() {
    Click(m_button);
    RunFor(0.5);
    ASSERT_TRUE(m_raid->Owner().ActiveSelf());
  }
  static std::int32_t CommonStage() { return MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON); }
  static mpz_class Keys() { return MainGameMode::GetBigNumAmount(kKey); }
  // Null when no stage is current, as can happen while one is being replaced.
  const game::StageData* Current() const {
    const game::Stage* stage = m_stages->CurrentStage();
    return stage ? stage->Data() : nullptr;
  }
  // True only when no stage reset is running, a next stage stands ready and the current stage has
  // the given id. The tests wait for this before they read Current() or NextStage() without a null
  // check.
  bool SettledOn(const std::string& a_id) const {
    const game::StageData* data = Current();
    return !m_stages->ResetStageTaskInProgress() && m_stages->NextStage() && data && data->id == a_id;
  }
  // Returns a copy of pointers to the living enemies, and an empty list if the stage, its units or
  // the team is missing. The pointers do not own the units.
  std::vector<game::Unit*> Enemies() const {
    std::vector<game::Unit*> out;
    const game::Stage* stage = m_stages->CurrentStage();
    const game::UnitsController* units = stage ? stage->Units() : nullptr;
    const auto* team = units ? units->GetTeamUnits(game::ETeam::ENEMY) : nullptr;
    if (!team) return out;
    for (const engine::Ref<game::Unit>& unit : *team) {
      if (unit && unit->Alive()) out.push_back(unit.Get());
    }
    return out;
  }
  // A shot that takes all the unit's health, as the squad's guns deal it.
  static void Defeat(game::Unit& a_unit) {
    engine::SceneObject* shot = engine::SceneObject::Create("Shot");
    auto* delta = shot->AddComponent<game::DeltaHealth>();
    // The delta is the unit's health negated, so 250 health gives -250. The shot object has to
    // exist until the delta is applied and is destroyed afterwards; a unit without a Health
    // component is left as it is.
    delta->delta = -a_unit.Attributes()->GetBigAttributeValue(static_cast<std::int32_t>(game::Constants::EAttributes::HEALTH));
    if (auto* health = a_unit.GetComponent<game::Health>()) health->ApplyDeltaHealth(delta);
    engine::Destroy(shot);
  }

  // These three point at objects the scene owns. StartWithRaidsUnlocked fills them, so a test that
  // starts the scene directly has to leave them alone.
  game::UIRaid* m_raid = nullptr;
  game::UIRaidButton* m_button = nullptr;
  game::StageController* m_stages = nullptr;
};

TEST_P(RaidsScreenTest, TheRaidsButtonKeepsClearOfEveryOtherButtonAndItsListScrollsInsideThePanel) {
  StartWithRaidsUnlocked(1);
  Shot("raids_button");
  const engine::Rect button = ScreenRect(m_button->Owner());
  EXPECT_TRUE(Inside(button, {0.0f, 0.0f, static_cast<float>(m_width), static_cast<float>(m_height)}));
  // Every other pressable thing and every widget over the battle.
  std::vector<const engine::SceneObject*> others;
  for (const engine::Button* other : engine::FindObjectsOfType<engine::Button>()) {
    // The raids button is itself among the buttons found and would overlap itself, so it is left
    // out by comparing owners.
    if (&other->Owner() != &m_button->Owner() && other->Owner().ActiveInHierarchy()) others.push_back(&other->Owner());
  }
  if (const engine::SceneObject* battle = m_ui->SafeArea()->FindChild("BattleArea")) {
    for (const engine::SceneObject* child : battle->Children()) {
      // Adds widgets that are not buttons. A button directly under the battle area can be listed
      // twice, which only repeats its check.
      if (child != &m_button->Owner() && child->ActiveInHierarchy() && child->GetComponent<engine::UiRect>()) others.push_back(child);
    }
  }
  // Guards the loop below, which would pass without checking anything if the search had found no
  // widgets.
  ASSERT_GT(others.size(), 6u);
  for (const engine::SceneObject* other : others) {
    EXPECT_FALSE(Overlap(button, ScreenRect(*other))) << other->Name();
  }

  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  Shot("raids_panel");
  ASSERT_EQ(m_raid->Entries().size(), 5u);
  // The entries' parent is the content that scrolls, and the viewport it moves behind is one level
  // further up.
  const engine::UiRect* viewportRect = m_raid->m_entryParent->Parent()->GetComponent<engine::UiRect>();
  ASSERT_NE(viewportRect, nullptr);
  const engine::Rect viewport = engine::Bounds(viewportRect->WorldCorners());
  const engine::Rect frame = ScreenRect(*m_raid->m_innerPanel->Parent());
  EXPECT_TRUE(Inside(viewport, frame)) << "the list stays inside the panel";
  EXPECT_FALSE(Overlap(viewport, ScreenRect(m_raid->m_shopEntryBundle->Owner()))) << "the bundle has its own place";
  const engine::SceneObject& last = m_raid->Entries().back()->Owner();
  // Shows that scrolling is needed at all. If the last raid were visible already, the check after
  // the wheel would prove nothing.
  EXPECT_FALSE(Inside(ScreenRect(last), viewport)) << "five raids do not fit at once";

  // The wheel brings the last raid into view.
  for (int i = 0; i < 20; ++i) {
    // Twenty steps are meant to be more than enough, so the list has to stop at its end: scrolling
    // on past it would push the last raid out of the viewport and fail the check below.
    m_events->Queue().Wheel(engine::Bounds(viewportRect->WorldCorners()).Center(), {0.0f, -1.0f});
    Frame();
  }
  RunFor(1.0);
  Shot("raids_panel_scrolled");
  EXPECT_TRUE(Inside(ScreenRect(last), viewport));
  game::UIRaidEntry* partner = m_raid->FindEntry("RAID_PARTNER");
  ASSERT_NE(partner, nullptr);
  // Compared with the locale's text for the id, so a reworded translation does not break the test.
  EXPECT_EQ(partner->m_title->Text(), Ferrule::Locale::GetText("SID_RAID_PARTNER"));

  Click(m_raid->m_closeButton.Get());
  EXPECT_FALSE(m_raid->Owner().ActiveSelf());
}

TEST_P(RaidsScreenTest, ARaidEnteredFromThePanelIsFoughtToItsEndAndTheCommonRoadGoesOn) {
  StartWithRaidsUnlocked(1);
  // Taken after the unlock has moved the stage, so it is the place the road has to return to after
  // the raid.
  const std::int32_t common = CommonStage();
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  game::UIRaidEntry* entry = m_raid->FindEntry(kRaid);
  ASSERT_NE(entry, nullptr);
  Click(entry->m_costButton.Get());
  EXPECT_FALSE(m_raid->Owner().ActiveSelf()) << "entering closes the panel";
  EXPECT_EQ(Keys(), 0);
  // Waits for the full count as well as the stage, so that the defeat loop below starts with all
  // eight enemies present.
  ASSERT_TRUE(RunUntil([this] { return SettledOn(kRaid) && Enemies().size() == 8u; }, 10.0));
  EXPECT_TRUE(game::UIRaid::RaidInProgress());
  EXPECT_EQ(m_stages->NextStage()->Data()->id, Id::COMMON) << "the road waits behind the raid";
  RunFor(4.0);  // the raid stage slides in and its enemies stand
  Shot("raid_in_progress");

  // Read after the four seconds above, so that only what is earned from here on counts as pay for
  // the kills.
  const mpz_class softBefore = MainGameMode::GetBigNumAmount(Id::SOFT);
  // Enemies() is called once, so the loop walks its own copy while the real team shrinks. The
  // frame after each defeat lets the game deal with one death before the next.
  for (game::Unit* enemy : Enemies()) {
    Defeat(*enemy);
    Frame();
  }
  EXPECT_GT(MainGameMode::GetBigNumAmount(Id::SOFT), softBefore) << "raid kills pay";
  ASSERT_TRUE(RunUntil([this] { return SettledOn(Id::COMMON); }, 10.0));
  EXPECT_FALSE(game::UIRaid::RaidInProgress());
  // Winning raises the stored level from 0 to 1. The test that leaves its raid early expects this
  // same amount to stay 0.
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, kRaid), 1) << "the next raid level is open";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE_MAX, kRaid), 1);
  EXPECT_EQ(CommonStage(), common) << "the common road is where it was left";
  // The current stage carries the stored number and the next one is a step ahead: with 19 stored,
  // they are 19 and 20.
  EXPECT_EQ(Current()->num, common);
  EXPECT_EQ(m_stages->NextStage()->Data()->num, common + 1);
  RunFor(4.0);
  Shot("raid_done");

  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  EXPECT_TRUE(m_raid->m_innerPanel->ActiveSelf());
  EXPECT_FALSE(m_raid->m_raidInProgressObject->ActiveSelf());
  // The entry found before the raid is used again, so the panel has to keep its entries when it
  // closes and reopens.
  EXPECT_TRUE(entry->m_plusButton->Owner().ActiveSelf()) << "the level won can be chosen";
  EXPECT_TRUE(entry->m_adButton->Owner().ActiveSelf()) << "no key left: the ad refill shows";
}

TEST_P(RaidsScreenTest, TheExitButtonLeavesARunningRaidForTheCommonStageWithoutRefund) {
  StartWithRaidsUnlocked(1);
  const std::int32_t common = CommonStage();
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  Click(m_raid->FindEntry(kRaid)->m_costButton.Get());
  ASSERT_TRUE(RunUntil([this] { return SettledOn(kRaid); }, 10.0));
  // Entering the raid closed the panel, so it is opened again to reach the exit button.
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  Shot("raids_panel_in_raid");
  EXPECT_TRUE(m_raid->m_raidInProgressObject->ActiveSelf());
  EXPECT_FALSE(m_raid->m_innerPanel->ActiveSelf());

  Click(m_raid->m_raidExitButton.Get());
  // Leaving is not immediate, so the stage, key and panel checks wait until the common stage has
  // settled.
  ASSERT_TRUE(RunUntil([this] { return SettledOn(Id::COMMON); }, 10.0));
  EXPECT_EQ(Current()->num, common);
  EXPECT_EQ(Keys(), 0) << "the key is not returned";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, kRaid), 0) << "a raid left is not won";
  EXPECT_TRUE(m_raid->Owner().ActiveSelf()) << "the panel stays open";
  EXPECT_TRUE(m_raid->m_innerPanel->ActiveSelf());
}

TEST_P(RaidsScreenTest, TheWaspIsTappedInFlightAndItsPopupOffersTheReward) {
  ASSERT_NO_FATAL_FAILURE(StartMainScene());
  // Both objects are looked up with inactive ones included, since neither the wasp nor its popup
  // is showing yet.
  auto* wasp = engine::FindObjectOfType<game::UIQTEWasp>(true);
  auto* popup = engine::FindObjectOfType<game::UIQTEWaspPopup>(true);
  ASSERT_NE(wasp, nullptr);
  ASSERT_NE(popup, nullptr);
  wasp->BeginPlay(0);
  // Half the flight's duration puts the wasp midway, still active and there to be clicked; a
  // duration of 8 seconds would mean waiting 4.
  RunFor(wasp->m_duration * 0.5);
  Shot("wasp_flight");
  ASSERT_TRUE(wasp->Owner().ActiveSelf());
  Click(wasp);
  RunFor(0.5);
  Shot("wasp_popup");
  EXPECT_FALSE(wasp->Owner().ActiveSelf());
  ASSERT_TRUE(popup->Owner().ActiveSelf());
  EXPECT_EQ(popup->m_rewardText->Text(), "+5<sprite name=BIGNUM_HARD>");
  Click(popup->m_closeButton.Get());
  RunFor(0.5);
  EXPECT_FALSE(popup->Owner().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RaidsScreenTest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
