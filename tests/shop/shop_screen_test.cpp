// The shop and the offer popups as the player sees them: the main scene on its own, headless,
// at the smallest and the largest supported screen; the shop opened from the menu, its three
// tabs, a daily gift claimed with the pointer, a bundle bought through the store stand-in,
// the close button, and the offer popups; written as PNG files for a person to look at.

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
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/first_tutorial_done.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "game/economy/offers/ui_offer_popup.h"
#include "game/economy/shop/ui_shop.h"
#include "game/economy/shop/ui_shop_entry_bundle_free.h"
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

using game::EMenuPanelTypes;
using game::UIMain;
namespace Id = game::Constants::Item::Id;

constexpr double kFrame = 1.0 / 30.0;

struct ScreenSize {
  int width;
  int height;
};

class ShopScreenTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  ShopScreenTest()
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
  ~ShopScreenTest() override {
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
    game::testing::StoreFirstTutorialDone();  // these tests begin past the first tutorial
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
    m_shop = app::MenuPanel(*m_ui, EMenuPanelTypes::SHOP)->GetComponentInChildren<game::UIShop>(true);
    ASSERT_NE(m_shop, nullptr);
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
  game::UIShopEntry* EntryOf(const std::string& a_id) const {
    for (const engine::Ref<game::UIShopEntry>& entry : m_shop->m_entries) {
      if (entry && entry->m_data && entry->m_data->id == a_id) return entry.Get();
    }
    return nullptr;
  }
  game::UIMainOfferPopupsController* Offers() const {
    return dynamic_cast<game::UIMainOfferPopupsController*>(m_ui->m_offers.Get());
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
  game::UIShop* m_shop = nullptr;
};

TEST_P(ShopScreenTest, TheShopIsBrowsedAndUsedWithThePointer) {
  StartMainScene();
  Click(m_ui->m_menu->GetMenuButtonByType(EMenuPanelTypes::SHOP));
  RunFor(0.5);
  ASSERT_EQ(m_ui->m_menu->CurrentType(), EMenuPanelTypes::SHOP);
  EXPECT_TRUE(m_shop->m_tabsContent[0]->ActiveSelf()) << "it opens on the premium tab";
  Shot("shop_premium");

  // A bundle bought through the store: granted on its answer, and shown as owned.
  game::UIShopEntry* vip = EntryOf("velmora.bundle_vip");
  Click(vip);
  RunFor(0.3);
  EXPECT_EQ(game::MainGameMode::GetItemAmount("INAPP", Id::VIP), 1);
  EXPECT_EQ(m_store->Requests().size(), 1u);

  Click(m_shop->m_tabs[1].Get());
  RunFor(0.3);
  EXPECT_TRUE(m_shop->m_tabsContent[1]->ActiveSelf());
  const mpz_class hard = game::MainGameMode::GetBigNumAmount(Id::HARD);
  auto* daily = dynamic_cast<game::UIShopEntryBundleFree*>(EntryOf("daily_free"));
  ASSERT_NE(daily, nullptr);
  Click(daily);
  RunFor(1.2);
  EXPECT_GT(game::MainGameMode::GetBigNumAmount(Id::HARD), hard) << "the daily gift was granted";
  EXPECT_TRUE(daily->IsRewardClaimed());
  EXPECT_FALSE(daily->m_timer->Text().empty()) << "its countdown runs";
  Shot("shop_free");

  Click(m_shop->m_tabs[2].Get());
  RunFor(0.3);
  EXPECT_TRUE(m_shop->m_tabsContent[2]->ActiveSelf());
  Shot("shop_weekly");

  // With parts for a forge, closing goes to the equipment panel.
  ASSERT_TRUE(game::UIShop::HasForgeCost());
  Click(m_shop->m_closeButton.Get());
  RunFor(0.5);
  EXPECT_EQ(m_ui->m_menu->CurrentType(), EMenuPanelTypes::EQUIPMENT);
}

TEST_P(ShopScreenTest, OfferPopupsShowOverTheMainScreen) {
  StartMainScene();
  game::UIMainOfferPopupsController* offers = Offers();
  ASSERT_NE(offers, nullptr);
  const struct {
    game::UIOfferPopup* popup;
    const char* shot;
  } cases[] = {
      {offers->m_adsFreeOffer.Get(), "offer_ads_free"},
      {offers->m_boxesOffer.Get(), "offer_boxes"},
      {offers->m_weeklyOffer.Get(), "offer_weekly"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    c.popup->Toggle(true);
    RunFor(0.5);
    Shot(c.shot);
    Click(c.popup->m_closeButton.Get());
    RunFor(0.5);
    EXPECT_FALSE(c.popup->Owner().ActiveSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreenTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& a_info) {
                           return fmt::format("{}x{}", a_info.param.width, a_info.param.height);
                         });

}  // namespace
