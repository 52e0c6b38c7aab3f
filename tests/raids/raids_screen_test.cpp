// The raids screen and the wasp event as the player sees them: the main scene on its own,
// headless, at the smallest and the largest supported screen; the raids button unlocked, the
// panel opened and closed with the pointer, the wasp tapped in flight and its popup; written
// as PNG files for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/scenes/main_screen.h"
#include "app/scenes/scenes.h"
#include "framework/core/configs.h"
#include "framework/locale/locale.h"
#include "framework/testing/stored_values_scope.h"
#include "game/battle/raids/ui_raid.h"
#include "game/battle/raids/ui_raid_button.h"
#include "game/battle/raids/ui_raid_entry.h"
#include "game/battle/wasp/ui_qte_wasp.h"
#include "game/battle/wasp/ui_qte_wasp_popup.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"
#include "platform/services/purchases/in_app_store.h"
#include "platform/services/testing/services_scope.h"

namespace {

using game::UIMain;
namespace Id = game::Constants::Item::Id;

constexpr double kFrame = 1.0 / 30.0;

struct ScreenSize {
  int width;
  int height;
};

class RaidsScreenTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  RaidsScreenTest()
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
  ~RaidsScreenTest() override {
    m_renderer.reset();
    m_events.reset();
    m_runtime.reset();
    m_target.reset();
    engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }

  void StartMainScene() {
    app::RegisterScenes();
    game::RegisterConfigTemplates();
    game::RegisterGameWideEventsTemplate();
    ASSERT_TRUE(Ferrule::Configs::LoadNow(game::Constants::Path::CONFIGS_PREFAB));
    engine::SceneObject* kept = engine::SceneObject::Create("KeptLocale");
    engine::KeepAcrossLoads(kept);
    bool localeReady = false;
    kept->AddComponent<Ferrule::Locale>()->Init([&localeReady](bool) { localeReady = true; });
    ASSERT_TRUE(RunUntil([&localeReady] { return localeReady; }, 2.0));
    ASSERT_TRUE(m_runtime->Scenes().Load(app::kMainScene));
    ASSERT_TRUE(RunUntil([] { return game::MainGameMode::Initialized(); }, 10.0));
    RunFor(1.0);
    ASSERT_TRUE(UIMain::Exist());
    m_ui = UIMain::I();
    m_raid = engine::FindObjectOfType<game::UIRaid>(true);
    ASSERT_NE(m_raid, nullptr);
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
    const engine::Vec2 at = engine::Bounds(a_component->Owner().GetComponent<engine::UiRect>()->WorldCorners()).Center();
    m_events->Queue().Down(at);
    Frame();
    m_events->Queue().Up(at);
    Frame();
  }
  void Shot(const std::string& a_name) {
    m_renderer->Draw();
    const engine::SurfacePtr frame = m_renderer->Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(engine::SavePng(*frame, fmt::format("{}/{}_{}x{}.png", ORVANE_E2E_OUTPUT_DIR, a_name, m_width, m_height)));
  }
  int m_width;
  int m_height;
  int m_savedWidth;
  int m_savedHeight;
  Ferrule::testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::LogCapture m_log;
  services::testing::ServicesScope m_services;
  std::shared_ptr<services::InAppStore> m_store = std::make_shared<services::InAppStore>();
  services::ScopedInAppStore m_storeScope{m_store};
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
  UIMain* m_ui = nullptr;
  game::UIRaid* m_raid = nullptr;
};

TEST_P(RaidsScreenTest, TheRaidsPanelOpensFromItsButtonOnceUnlockedAndCloses) {
  StartMainScene();
  auto* button = engine::FindObjectOfType<game::UIRaidButton>();
  ASSERT_NE(button, nullptr);
  Click(button);
  EXPECT_FALSE(m_raid->Owner().ActiveSelf()) << "locked below its stage";
  game::MainGameMode::Add(Ferrule::Item(game::Constants::Item::Type::STAGE, Id::COMMON, button->UnlockStage()), true);
  game::MainGameMode::Add(Ferrule::BigNum("KEY_SOFT", 1), true);
  RunFor(0.2);
  Shot("raids_button");
  Click(button);
  RunFor(0.5);
  Shot("raids_panel");
  ASSERT_TRUE(m_raid->Owner().ActiveSelf());
  ASSERT_EQ(m_raid->Entries().size(), 5u);
  game::UIRaidEntry* soft = m_raid->FindEntry("RAID_SOFT");
  ASSERT_NE(soft, nullptr);
  EXPECT_EQ(soft->m_title->Text(), Ferrule::Locale::GetText("SID_RAID_SOFT"));

  Click(m_raid->m_closeButton.Get());
  EXPECT_FALSE(m_raid->Owner().ActiveSelf());
}

TEST_P(RaidsScreenTest, TheWaspIsTappedInFlightAndItsPopupOffersTheReward) {
  StartMainScene();
  auto* wasp = engine::FindObjectOfType<game::UIQTEWasp>(true);
  auto* popup = engine::FindObjectOfType<game::UIQTEWaspPopup>(true);
  ASSERT_NE(wasp, nullptr);
  ASSERT_NE(popup, nullptr);
  wasp->BeginPlay(0);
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

INSTANTIATE_TEST_SUITE_P(Sizes, RaidsScreenTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& a_info) {
                           return fmt::format("{}x{}", a_info.param.width, a_info.param.height);
                         });

}  // namespace
