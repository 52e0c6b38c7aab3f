#pragma once
// ShopTest: MainUiTest with the shop's templates, an in-app store of our own, the main
// game mode playing, and a hand-driven clock (Wednesday 4 March 2026, 12:00 local, UTC+1).
// Entries are made from the real templates, so a test also sees how they are wired.

#include <memory>
#include <string>

#include "game/core/configs/config_shop.h"
#include "game/core/testing/main_ui_fixture.h"
#include "game/economy/shop/ui_shop_entry.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"
#include "platform/services/purchases/in_app_store.h"

namespace game::testing {

class ShopTest : public MainUiTest {
 protected:
  ShopTest();
  void SetUp() override;

  // The shipped catalogue's row of that id (the test fails without it).
  const ShopEntryData& Row(const std::string& a_id);
  // An entry made from a_template and begun with a_data.
  template <class T = UIShopEntry>
  T* MakeEntry(const char* a_template, const ShopEntryData& a_data) {
    engine::SceneObject* object = engine::Templates::Instantiate(a_template);
    T* entry = object ? object->GetComponent<T>() : nullptr;
    if (entry) entry->BeginPlay(&a_data);
    return entry;
  }
  // The position of the entry's cost background in its sprite list; -1 for none.
  static int CostBackground(const UIShopEntry& a_entry);
  static void Own(const char* a_type, const std::string& a_id, std::int32_t a_amount);
  static void SetOwned(const char* a_type, const std::string& a_id, std::int32_t a_amount);
  // Everything the store was asked to sell, in order.
  std::vector<std::string> Purchases() const;
  // Shows the toasts asked for so far (they arrive a frame later) and gives their texts.
  std::vector<std::string> Toasts();
  void SetLocalNow(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second = 0);

  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  std::shared_ptr<services::InAppStore> m_store = std::make_shared<services::InAppStore>();
  services::ScopedInAppStore m_storeScope{m_store};
};

}  // namespace game::testing
