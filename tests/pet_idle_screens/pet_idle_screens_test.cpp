// The pet window, the pet skills window and the idle-drop window as the player sees them: the
// main scene on its own, headless, at the smallest and the largest supported screen, driven
// by the pointer, checked where their parts should be and written as PNG files for a person
// to look at.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/scenes/main_screen.h"
#include "app/scenes/scenes.h"
#include "app/scenes/visual_style.h"
#include "framework/audio/audio.h"
#include "framework/core/configs.h"
#include "framework/locale/locale.h"
#include "framework/testing/stored_values_scope.h"
#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "framework/vfx/ui_res_vfx_async.h"
#include "game/battle/templates/battle_templates.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/first_tutorial_done.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/menu/ui_menu_panel.h"
#include "game/core/ui/settings/ui_settings.h"
#include "game/core/ui/settings/ui_settings_toggle.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/shell/ui_main_upper_panel.h"
#include "game/core/ui/widgets/ui_item_count.h"
#include "game/progression/idle/ui/ui_idle_drop.h"
#include "game/progression/pet/ui/ui_pet.h"
#include "game/progression/pet/ui/ui_pet_active_effect.h"
#include "game/progression/pet/ui/ui_pet_active_effects.h"
#include "game/progression/pet/ui/ui_pet_skill_button.h"
#include "game/progression/pet/ui/ui_pet_skills.h"
#include "game/progression/pet/ui/ui_pet_skills_info.h"
#include "game/progression/pet/ui/ui_pet_skills_info_entry.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"
#include "platform/services/testing/services_scope.h"

namespace {

using game::EMenuPanelTypes;
using game::UIMain;

constexpr double kFrame = 1.0 / 30.0;

struct ScreenSize {
  int width;
  int height;
};

class PetIdleScreensTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  PetIdleScreensTest()
      : m_width(GetParam().width),
        m_height(GetParam().height),
        m_savedWidth(engine::Screen::Width()),
        m_savedHeight(engine::Screen::Height()) {
    engine::Screen::SetSize(m_width, m_height);
    m_runtime = std::make_unique<engine::Runtime>();
    m_target = std::make_unique<engine::OffscreenTarget>(m_width, m_height);
    m_events = std::make_unique<engine::UiDispatcher>(*m_runtime);
    m_renderer = std::make_unique<engine::FrameRenderer>(*m_runtime, m_target->GetPainter());
    m_renderer->SetDrawEveryFrame(false);
  }
  ~PetIdleScreensTest() override {
    m_renderer.reset();
    m_events.reset();
    m_runtime.reset();
    m_target.reset();
    engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }

  // The main scene, up to the moment the transition screen has faded out.
  void StartMainScene() {
    app::RegisterScenes();
    game::RegisterConfigTemplates();
    game::RegisterGameWideEventsTemplate();
    ASSERT_TRUE(Ferrule::Configs::LoadNow(game::Constants::Path::CONFIGS_PREFAB));
    game::testing::StoreFirstTutorialDone();  // these tests begin past the first tutorial
    game::RegisterBattleTemplates();
    // The locale the loading scene keeps for the whole run, so texts are ready when the main
    // screen starts.
    engine::SceneObject* kept = engine::SceneObject::Create("KeptLocale");
    engine::KeepAcrossLoads(kept);
    bool localeReady = false;
    kept->AddComponent<Ferrule::Locale>()->Init([&localeReady](bool) { localeReady = true; });
    ASSERT_TRUE(RunUntil([&localeReady] { return localeReady; }, 2.0));
    ASSERT_TRUE(m_runtime->Scenes().Load(app::kMainScene));
    game::testing::QuietOfferPopups();
    ASSERT_TRUE(RunUntil([] { return game::MainGameMode::Initialized(); }, 10.0));
    RunFor(1.0);
    ASSERT_TRUE(UIMain::Exist());
    m_ui = UIMain::I();
  }
  void Frame() {
    m_clock.AdvanceSeconds(kFrame);
    m_runtime->RunFrame(kFrame);
  }
  void RunFor(double a_seconds) {
    for (double run = 0.0; run < a_seconds; run += kFrame) Frame();
  }
  bool RunUntil(const std::function<bool()>& a_done, double a_maxSeconds) {
    for (double run = 0.0; !a_done(); run += kFrame) {
      if (run >= a_maxSeconds) return false;
      Frame();
    }
    return true;
  }
  void Click(const engine::Component* a_component) {
    ASSERT_NE(a_component, nullptr);
    const engine::Vec2 at = ScreenRect(a_component->Owner()).Center();
    m_events->Queue().Down(at);
    Frame();
    m_events->Queue().Up(at);
    Frame();
  }

  // Draws the frame and writes it for a person to look at.
  void Shot(const std::string& a_name) {
    m_renderer->Draw();
    const engine::SurfacePtr frame = m_renderer->Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(engine::SavePng(*frame, fmt::format("{}/{}_{}x{}.png", ORVANE_E2E_OUTPUT_DIR, a_name, m_width, m_height)));
  }
  static engine::Rect ScreenRect(const engine::SceneObject& a_object) {
    return engine::Bounds(a_object.GetComponent<engine::UiRect>()->WorldCorners());
  }
  engine::Color PixelAt(engine::Vec2 a_at) const {
    return m_target->PixelAt(static_cast<int>(std::floor(a_at.x)), m_height - 1 - static_cast<int>(std::floor(a_at.y)));
  }
  // The share of an object's on-screen rectangle drawn near a colour.
  float ShareOf(const engine::SceneObject& a_object, engine::Color a_color, float a_tolerance = 0.06f) const {
    const engine::Rect rect = ScreenRect(a_object);
    int inside = 0;
    int matching = 0;
    for (float y = rect.y + 0.5f; y < rect.y + rect.height; y += 1.0f) {
      for (float x = rect.x + 0.5f; x < rect.x + rect.width; x += 1.0f) {
        ++inside;
        const engine::Color c = PixelAt({x, y});
        if (std::fabs(c.r - a_color.r) <= a_tolerance && std::fabs(c.g - a_color.g) <= a_tolerance &&
            std::fabs(c.b - a_color.b) <= a_tolerance) {
          ++matching;
        }
      }
    }
    return inside > 0 ? static_cast<float>(matching) / static_cast<float>(inside) : 0.0f;
  }
  // A point of the 1080x1920 reference canvas on the screen.
  engine::Vec2 At(float a_x, float a_y) const { return {a_x * m_width / 1080.0f, a_y * m_height / 1920.0f}; }
  game::UIMenuButton* MenuButton(EMenuPanelTypes a_type) const { return m_ui->m_menu->GetMenuButtonByType(a_type); }

  int m_width;
  int m_height;
  int m_savedWidth;
  int m_savedHeight;
  Ferrule::testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::LogCapture m_log;
  services::testing::ServicesScope m_services;
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
  UIMain* m_ui = nullptr;
};

namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

void Own(const char* a_type, const char* a_id, std::int32_t a_amount) {
  game::MainGameMode::Add(Ferrule::Item(a_type, a_id, a_amount - game::MainGameMode::GetItemAmount(a_type, a_id)), true);
}

TEST_P(PetIdleScreensTest, ThePetWindowFeedsThePetAndUsesItsSkills) {
  StartMainScene();
  game::MainGameMode::Add(Ferrule::BigNum(Id::PET_UP, mpz_class(100)), true);
  Click(MenuButton(EMenuPanelTypes::PET));
  RunFor(0.5);
  engine::SceneObject* panel = app::MenuPanel(*m_ui, EMenuPanelTypes::PET);
  ASSERT_NE(panel, nullptr);
  game::UIPet* pet = panel->GetComponentInChildren<game::UIPet>();
  ASSERT_NE(pet, nullptr);
  Shot("pet_window");
  EXPECT_EQ(pet->m_currentLevel->Text(), "0");
  EXPECT_GT(ShareOf(pet->m_upButton->Owner(), {0.36f, 0.72f, 0.36f, 1.0f}, 0.25f), 0.2f) << "the green feed button";

  Click(pet->m_upButton.Get());  // level 1 always succeeds
  EXPECT_EQ(pet->m_currentLevel->Text(), "1");
  game::UIPetSkills* skills = panel->GetComponentInChildren<game::UIPetSkills>();
  ASSERT_EQ(skills->m_entries.size(), 3u);
  game::UIPetSkillButton* first = skills->m_entries[0].Get();
  EXPECT_FALSE(first->m_lockObject->ActiveSelf()) << "skill 0 unlocks at level 1";
  EXPECT_TRUE(skills->m_entries[1]->m_lockObject->ActiveSelf());
  const engine::Rect panelRect = ScreenRect(*panel);
  for (const engine::Ref<game::UIPetSkillButton>& button : skills->m_entries) {
    const engine::Rect rect = ScreenRect(button->Owner());
    EXPECT_GE(rect.x, panelRect.x);
    EXPECT_LE(rect.x + rect.width, panelRect.x + panelRect.width) << "every skill button lies inside the panel";
  }

  Click(first);
  RunFor(3.0);
  Shot("pet_window_skill_running");
  EXPECT_TRUE(first->m_timer->Owner().ActiveInHierarchy()) << "the used skill cools down";
  const game::UIPetActiveEffects* effects = panel->GetComponentInChildren<game::UIPetActiveEffects>();
  ASSERT_EQ(effects->m_entires.size(), 1u);
  EXPECT_TRUE(effects->m_entires[0]->Owner().ActiveInHierarchy()) << "its badge shows";
  EXPECT_GT(ShareOf(effects->m_entires[0]->Owner(), app::style::kPaper, 0.3f), 0.02f) << "with its seconds";

  Click(panel->FindChild("Content/Pet/SkillsInfoButton")->GetComponent<engine::Button>());
  RunFor(0.3);
  const game::UIPetSkillsInfo* info = m_ui->m_petSkillsInfo.As<game::UIPetSkillsInfo>();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->Owner().ActiveInHierarchy());
  Shot("pet_skills_info");
  ASSERT_EQ(info->m_entries.size(), 5u);
  for (const engine::Ref<game::UIPetSkillsInfoEntry>& row : info->m_entries) {
    EXPECT_GT(ShareOf(row->m_title->Owner(), app::style::kPaper, 0.15f), 0.02f) << row->m_title->Text();
  }
  Click(info->m_closeButton.Get());
  EXPECT_FALSE(info->Owner().ActiveSelf());
}

TEST_P(PetIdleScreensTest, TheIdleDropOpensFromItsButtonAndCollects) {
  StartMainScene();
  Own(Type::STAGE_MAX, Id::COMMON, 60);
  Own(Type::STAGE, Id::COMMON, 40);
  m_clock.AdvanceSeconds(2 * 3600.0);
  RunFor(1.2);
  engine::SceneObject* button = m_ui->m_safeArea->FindChild("BattleArea/IdleDropButton/Button");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->FindChild("Lock")->ActiveSelf()) << "unlocked at stage 41";
  Click(button->GetComponent<engine::Button>());
  RunFor(1.2);
  const game::UIIdleDrop* window = m_ui->m_idleDrop.As<game::UIIdleDrop>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Owner().ActiveInHierarchy());
  Shot("idle_drop");
  EXPECT_THAT(window->m_title->Text(), ::testing::StartsWith("Idle rewards 03h 00m ")) << "the first run's hour and two";
  EXPECT_EQ(window->m_stageReward->Text(), "+18 stages");
  ASSERT_EQ(window->m_entries.size(), 3u);
  for (const engine::Ref<game::UIItemCount>& row : window->m_entries) {
    EXPECT_GT(ShareOf(row->Owner(), app::style::kPaper, 0.15f), 0.02f) << row->m_counter->Text();
  }
  const mpz_class soft = game::MainGameMode::GetBigNumAmount(Id::SOFT);
  Click(window->m_collectButton.Get());
  EXPECT_FALSE(window->Owner().ActiveSelf());
  EXPECT_GT(game::MainGameMode::GetBigNumAmount(Id::SOFT), soft);
  EXPECT_EQ(game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 58);
  RunFor(0.3);
  Shot("idle_drop_collected");
}

INSTANTIATE_TEST_SUITE_P(Sizes, PetIdleScreensTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& a_info) {
                           return fmt::format("{}x{}", a_info.param.width, a_info.param.height);
                         });

}  // namespace
