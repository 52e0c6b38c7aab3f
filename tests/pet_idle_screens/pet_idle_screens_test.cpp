// The pet window, the pet skills window and the idle-drop window as the player sees them: the
// main scene on its own, headless, at the smallest and the largest supported screen, driven
// by the pointer, checked where their parts should be and written as PNG files for a person
// to look at.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "app/scenes/main_screen.h"
#include "app/scenes/visual_style.h"
#include "framework/audio/audio.h"
#include "framework/pool/object_pool.h"
#include "framework/pool/pool_object.h"
#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "framework/vfx/ui_res_vfx_async.h"
#include "game/battle/units/health.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/menu/ui_menu_panel.h"
#include "game/core/ui/settings/ui_settings.h"
#include "game/core/ui/settings/ui_settings_toggle.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/shell/ui_main_upper_panel.h"
#include "game/core/ui/widgets/ui_item_count.h"
#include "game/economy/shop/ui_shop_entry_bundle.h"
#include "game/progression/idle/ui/ui_idle_drop.h"
#include "game/progression/pet/pet_controller.h"
#include "game/progression/pet/pet_explosion.h"
#include "game/progression/pet/ui/ui_pet.h"
#include "game/progression/pet/ui/ui_pet_active_effect.h"
#include "game/progression/pet/ui/ui_pet_active_effects.h"
#include "game/progression/pet/ui/ui_pet_skill_button.h"
#include "game/progression/pet/ui/ui_pet_skills.h"
#include "game/progression/pet/ui/ui_pet_skills_info.h"
#include "game/progression/pet/ui/ui_pet_skills_info_entry.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::EMenuPanelTypes;
using game::UIMain;

// The pet and idle-drop screens at each supported screen.
class PetIdleScreensTest : public app::testing::MainSceneSizesTest {};

namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

// Sets the owned amount rather than adding to it: the item added is the difference between
// a_amount and what is held now, so it can also be negative. With 60 held, asking for 40 adds -20.
void Own(const char* a_type, const char* a_id, std::int32_t a_amount) {
  game::MainGameMode::Add(Ferrule::Item(a_type, a_id, a_amount - game::MainGameMode::GetItemAmount(a_type, a_id)), true);
}

TEST_P(PetIdleScreensTest, ThePetWindowFeedsThePetAndUsesItsSkills) {
  StartMainScene();
  // The feed currency is given before the window opens, so it is already there when the window is
  // first drawn and the feed button is clicked.
  game::MainGameMode::Add(Ferrule::BigNum(Id::PET_UP, mpz_class(100)), true);
  Click(MenuButton(EMenuPanelTypes::PET));
  RunFor(0.5);
  engine::SceneObject* panel = app::MenuPanel(*m_ui, EMenuPanelTypes::PET);
  ASSERT_NE(panel, nullptr);
  game::UIPet* pet = panel->GetComponentInChildren<game::UIPet>();
  ASSERT_NE(pet, nullptr);
  Shot("pet_window");
  EXPECT_EQ(pet->m_currentLevel->Text(), "0");
  // ShareOf measures how much of the element's box has pixels within the tolerance of a colour. A
  // fifth is enough here because the button's other parts cover some of the green.
  EXPECT_GT(ShareOf(pet->m_upButton->Owner(), {0.36f, 0.72f, 0.36f, 1.0f}, 0.25f), 0.2f) << "the green feed button";

  Click(pet->m_upButton.Get());  // level 1 always succeeds
  // No RunFor stands between the click and this read, so the label has to follow the new level
  // within the click itself.
  EXPECT_EQ(pet->m_currentLevel->Text(), "1");
  game::UIPetSkills* skills = panel->GetComponentInChildren<game::UIPetSkills>();
  // An assertion, not an expectation: entries 0 and 1 are indexed below, and a shorter list would
  // be read past its end.
  ASSERT_EQ(skills->m_entries.size(), 3u);
  game::UIPetSkillButton* first = skills->m_entries[0].Get();
  EXPECT_FALSE(first->m_lockObject->ActiveSelf()) << "skill 0 unlocks at level 1";
  EXPECT_TRUE(skills->m_entries[1]->m_lockObject->ActiveSelf());
  // Only the left and right edges are compared with the panel, and without slack. For a panel at x
  // 0 that is 540 wide, a button has to start at 0 or later and end at 540 or earlier.
  const engine::Rect panelRect = ScreenRect(*panel);
  for (const engine::Ref<game::UIPetSkillButton>& button : skills->m_entries) {
    const engine::Rect rect = ScreenRect(button->Owner());
    EXPECT_GE(rect.x, panelRect.x);
    EXPECT_LE(rect.x + rect.width, panelRect.x + panelRect.width) << "every skill button lies inside the panel";
  }

  Click(first);
  // The cooldown and the effect both have to outlast these three seconds, since the timer and the
  // badge are expected to be showing afterwards.
  RunFor(3.0);
  Shot("pet_window_skill_running");
  EXPECT_TRUE(first->m_timer->Owner().ActiveInHierarchy()) << "the used skill cools down";
  const game::UIPetActiveEffects* effects = panel->GetComponentInChildren<game::UIPetActiveEffects>();
  // One skill was used, so exactly one effect is listed. The count is asserted because entry 0 is
  // read next.
  ASSERT_EQ(effects->m_entires.size(), 1u);
  EXPECT_TRUE(effects->m_entires[0]->Owner().ActiveInHierarchy()) << "its badge shows";
  // Digits are thin and fill little of the badge, so two percent of the pixels near the text
  // colour counts as drawn.
  EXPECT_GT(ShareOf(effects->m_entires[0]->Owner(), app::style::kPaper, 0.3f), 0.02f) << "with its seconds";

  Click(panel->FindChild("Content/Pet/SkillsInfoButton")->GetComponent<engine::Button>());
  RunFor(0.3);
  const game::UIPetSkillsInfo* info = m_ui->m_petSkillsInfo.As<game::UIPetSkillsInfo>();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->Owner().ActiveInHierarchy());
  Shot("pet_skills_info");
  // Without this count an empty list would pass the loop below with no row checked.
  ASSERT_EQ(info->m_entries.size(), 5u);
  for (const engine::Ref<game::UIPetSkillsInfoEntry>& row : info->m_entries) {
    EXPECT_GT(ShareOf(row->m_title->Owner(), app::style::kPaper, 0.15f), 0.02f) << row->m_title->Text();
  }
  Click(info->m_closeButton.Get());
  // The window's own flag is read here, so a hidden parent cannot pass for a closed window. The
  // check for opening uses ActiveInHierarchy, which needs the parents to be active too.
  EXPECT_FALSE(info->Owner().ActiveSelf());
}

TEST_P(PetIdleScreensTest, TheIdleDropOpensFromItsButtonAndCollects) {
  StartMainScene();
  // The highest stage is set well above the current one. Collecting later moves the stage from 40
  // to 58, which still lies below this 60.
  Own(Type::STAGE_MAX, Id::COMMON, 60);
  Own(Type::STAGE, Id::COMMON, 40);
  // The clock jumps by 7200 seconds without running a frame. The scene only gets to react to the
  // jump in the RunFor that follows.
  m_clock.AdvanceSeconds(2 * 3600.0);
  RunFor(1.2);
  engine::SceneObject* button = m_ui->m_safeArea->FindChild("BattleArea/IdleDropButton/Button");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->FindChild("Lock")->ActiveSelf()) << "unlocked at stage 41";
  EXPECT_TRUE(BadgeShown(*button)) << "a collection waits";
  Shot("idle_drop_button_badge");
  Click(button->GetComponent<engine::Button>());
  RunFor(1.2);
  const game::UIIdleDrop* window = m_ui->m_idleDrop.As<game::UIIdleDrop>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Owner().ActiveInHierarchy());
  Shot("idle_drop");
  const auto* offer = window->m_shopEntryBundle.As<game::UIShopEntryBundle>();
  ASSERT_NE(offer, nullptr) << "the idle bundle's offer sits under the window";
  // The offer's data is dereferenced on the next line, so missing data ends the test here.
  ASSERT_TRUE(offer->m_data);
  EXPECT_EQ(offer->m_data->id, game::Constants::InApps::AFK_BUNDLE);
  EXPECT_TRUE(offer->Owner().ActiveInHierarchy());
  // Less than one pixel of overlap along y is allowed for rounding. With the title's parent at y
  // 300, an offer at y 100 passes with a height of 200 (300 < 301) and fails with 201.
  EXPECT_LT(ScreenRect(offer->Owner()).y + ScreenRect(offer->Owner()).height, ScreenRect(*window->m_title->Owner().Parent()).y + 1.0f)
      << "below the window, not over its buttons";
  // Only the hours and minutes are pinned. Frames have run since the clock jump, so whatever
  // follows the minutes may differ.
  EXPECT_THAT(window->m_title->Text(), ::testing::StartsWith("Idle rewards 03h 00m ")) << "the first run's hour and two";
  EXPECT_EQ(window->m_stageReward->Text(), "+18 stages");
  ASSERT_EQ(window->m_entries.size(), 3u);
  for (const engine::Ref<game::UIItemCount>& row : window->m_entries) {
    EXPECT_GT(ShareOf(row->Owner(), app::style::kPaper, 0.15f), 0.02f) << row->m_counter->Text();
  }
  // Read right before the click, so currency gained while the earlier frames ran is not taken for
  // part of the collection.
  const mpz_class soft = game::MainGameMode::GetBigNumAmount(Id::SOFT);
  Click(window->m_collectButton.Get());
  EXPECT_FALSE(window->Owner().ActiveSelf());
  EXPECT_GT(game::MainGameMode::GetBigNumAmount(Id::SOFT), soft);
  // The stage was set to 40 and the window promised 18, so 40 + 18 = 58 has to be stored once the
  // window closes.
  EXPECT_EQ(game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 58);
  RunFor(0.3);
  Shot("idle_drop_collected");
  EXPECT_FALSE(BadgeShown(*button)) << "none waits right after collecting";
}

TEST_P(PetIdleScreensTest, TheExplosionSkillBlastsFromThePoolOfTheScene) {
  StartMainScene();
  ASSERT_TRUE(Ferrule::TheObjectPool::Has(game::PetController::EXPLOSION_POOL_TAG)) << "the pet's begin play pooled it";
  auto* pet = dynamic_cast<game::PetController*>(game::MainGameMode::Live()->Pet());
  ASSERT_NE(pet, nullptr);
  // The pet's level is the owned amount of this item, so holding 10 makes it level 10 without
  // feeding it ten times.
  Own(Type::PET, Id::MAIN, 10);
  ASSERT_THAT(pet->GetReadyToUseSkills(), ::testing::Contains("2")) << "unlocked at level 10";
  // Counts the blasts in the scene. Other damage sources carry DeltaHealth as well, so a blast is
  // told apart by its pooled lifetime. The comparison is exact and relies on that lifetime holding
  // the very value of PET_EXPLOSION_SECONDS.
  const auto blasts = [] {
    int shown = 0;
    for (const game::DeltaHealth* damage : engine::FindObjectsOfType<game::DeltaHealth>()) {
      const Ferrule::PoolObject* pooled = damage->Owner().GetComponent<Ferrule::PoolObject>();
      if (pooled && pooled->lifetime == game::PET_EXPLOSION_SECONDS) ++shown;
    }
    return shown;
  };
  // The zero before the skill is used shows that the single blast counted afterwards comes from
  // UseSkill.
  EXPECT_EQ(blasts(), 0);
  pet->UseSkill("2");
  Frame();
  EXPECT_EQ(blasts(), 1) << "one blast over the battlefield";
  Shot("pet_explosion");
  // One second has to be longer than the blast's lifetime, or the blast would still be counted
  // below.
  RunFor(1.0);
  EXPECT_EQ(blasts(), 0) << "and back in its pool";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PetIdleScreensTest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
