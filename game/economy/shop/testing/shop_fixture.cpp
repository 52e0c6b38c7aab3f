/*
 * Sets up shop tests on a playing main game mode with the main UI built, and gives them short ways
 * to change what is owned, read catalogue rows and see what the store was asked to sell. The
 * templates are registered on construction, before SetUp builds the UI.
 */
#include "game/economy/shop/testing/shop_fixture.h"

#include <gtest/gtest.h>

#include "game/core/mode/main_game_mode.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/shop/ui/shop_templates.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/ui/image.h"

namespace game::testing {

// 11:00 UTC with a one-hour offset gives 12:00 local time.
ShopTest::ShopTest()
    : m_clock(*engine::DateTime::FromParts(2026, 3, 4, 11, 0, 0, engine::DateKind::Utc), engine::Duration::FromHours(1)) {
  ShopTemplates::Register();
  BoardTemplates::Register();
}

void ShopTest::SetUp() {
  MainUiTest::SetUp();
  // A failed assertion leaves SetUp here, so the UI is not built without a mode.
  ASSERT_NE(StartPlaying(), nullptr);
  BuildMainUI();
}

const ShopEntryData& ShopTest::Row(const std::string& a_id) {
  // Static, so the returned reference stays valid when the row is missing.
  static const ShopEntryData kNone;
  const std::shared_ptr<ShopEntryData> row = Configs().shop.Get(a_id, false);
  EXPECT_NE(row, nullptr) << a_id;
  return row ? *row : kNone;
}

int ShopTest::CostBackground(const UIShopEntry& a_entry) {
  const engine::Image* image = a_entry.m_costBackground.Get();
  if (!image || !image->GetSprite()) return -1;
  for (std::size_t i = 0; i < a_entry.m_costBackgrounds.size(); ++i) {
    if (a_entry.m_costBackgrounds[i] == image->GetSprite()) return static_cast<int>(i);
  }
  return -1;
}

void ShopTest::Own(const char* a_type, const std::string& a_id, std::int32_t a_amount) {
  MainGameMode::Add(Ferrule::Item(a_type, a_id, a_amount), true);
}

void ShopTest::SetOwned(const char* a_type, const std::string& a_id, std::int32_t a_amount) {
  // Adds only the difference: with 3 owned and 1 wanted, it adds -2.
  Own(a_type, a_id, a_amount - MainGameMode::GetItemAmount(a_type, a_id));
}

std::vector<std::string> ShopTest::Purchases() const {
  std::vector<std::string> ids;
  for (const services::InAppStore::Request& request : m_store->Requests()) ids.push_back(request.productId);
  return ids;
}

std::vector<std::string> ShopTest::Toasts() {
  Frame();
  return ToastTexts();
}

void ShopTest::SetLocalNow(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second) {
  m_clock.SetLocalNow(*engine::DateTime::FromParts(a_year, a_month, a_day, a_hour, a_minute, a_second));
}

}  // namespace game::testing
