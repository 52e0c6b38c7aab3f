// The shop and the offer popups as the player sees them: the main scene on its own, headless,
// at the smallest and the largest supported screen; the shop opened from the menu, its three
// tabs, a daily gift claimed with the pointer, a bundle bought through the store stand-in,
// the close button, and the offer popups; written as PNG files for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/main_screen.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "game/economy/offers/ui_offer_popup.h"
#include "game/economy/shop/ui_shop.h"
#include "game/economy/shop/ui_shop_entry_bundle_free.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::EMenuPanelTypes;
using game::UIMain;
namespace Id = game::Constants::Item::Id;

// The shop panel at each supported screen, with the fixture's stand-in store.
class ShopScreenTest : public app::testing::MainSceneSizesTest {
 protected:
  void StartMainScene() {
    ASSERT_NO_FATAL_FAILURE(MainSceneSizesTest::StartMainScene());
    m_shop = app::MenuPanel(*m_ui, EMenuPanelTypes::SHOP)->GetComponentInChildren<game::UIShop>(true);
    ASSERT_NE(m_shop, nullptr);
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

INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreenTest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
