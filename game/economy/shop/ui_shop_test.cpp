// The shop panel: one entry per shown catalogue entry, each under the parent of its kind,
// and the tabs that show one content at a time.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/economy/shop/testing/shop_fixture.h"
#include "game/economy/shop/ui/shop_templates.h"
#include "game/economy/shop/ui_shop.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using Kind = UIShopEntry::EType;
using Tab = UIShopTabButton::EType;

// Builds the panel and counts the entries under a kind's parent; the kind's enum value is the
// position in the parent list.
class UIShopTest : public testing::ShopTest {
 protected:
  UIShop* BuildPanel() { return BuildShopPanel(*engine::SceneObject::Create("Content")); }
  static std::size_t EntriesUnder(const UIShop& a_shop, Kind a_kind) {
    return a_shop.m_entriesParent[static_cast<std::size_t>(a_kind)]->ChildCount();
  }
};

TEST_F(UIShopTest, EachShownCatalogueEntryGoesUnderTheParentOfItsKind) {
  UIShop* shop = BuildPanel();
  // The counts mirror the shown catalogue rows, 31 in all, so adding or removing a shown entry
  // means changing them here.
  const std::map<Kind, std::size_t> expected = {
      {Kind::BUNDLE, 4},   {Kind::GEMS, 3},           {Kind::BOX, 2},           {Kind::DAILY_FREE, 2},
      {Kind::CURRENCY, 2}, {Kind::CURRENCY_AD_CAPS, 6}, {Kind::WEEKLY_PREMIUM, 5}, {Kind::WEEKLY_FREE, 7},
  };
  std::size_t total = 0;
  for (const auto& [kind, count] : expected) {
    EXPECT_EQ(EntriesUnder(*shop, kind), count) << static_cast<int>(kind);
    total += count;
  }
  // Compares the panel's own list with the sum over the parents, so an entry that is listed but
  // sits under none of them is noticed.
  EXPECT_EQ(shop->m_entries.size(), total);
  for (const engine::Ref<UIShopEntry>& entry : shop->m_entries) {
    ASSERT_TRUE(entry->m_data.has_value()) << "every entry is begun with its data";
    EXPECT_EQ(entry->Owner().Parent(), shop->m_entriesParent[static_cast<std::size_t>(UIShop::GetUIEntryType(entry->m_data->id))].Get());
  }
}

TEST_F(UIShopTest, AKindWithoutTemplateOrParentIsLeftOut) {
  engine::SceneObject* content = engine::SceneObject::Create("Content");
  // While the content is inactive the panel makes no entries, which leaves time to change its
  // lists before SetActive(true) below.
  content->SetActive(false);  // the panel is made when first shown
  UIShop* shop = BuildShopPanel(*content);
  shop->m_entryPrefabs[static_cast<std::size_t>(Kind::GEMS)].clear();
  shop->m_entriesParent[static_cast<std::size_t>(Kind::BOX)] = engine::Ref<engine::SceneObject>();
  // The list now ends just before WEEKLY_PREMIUM, so an index from there on must be checked
  // against the size before it is used.
  shop->m_entryPrefabs.resize(static_cast<std::size_t>(Kind::WEEKLY_PREMIUM));  // and no list position for the weekly kinds
  content->SetActive(true);
  std::map<Kind, int> made;
  for (const engine::Ref<UIShopEntry>& entry : shop->m_entries) ++made[UIShop::GetUIEntryType(entry->m_data->id)];
  // count is used for the absent kinds because operator[] would insert them with a zero.
  EXPECT_EQ(made.count(Kind::GEMS), 0u);
  EXPECT_EQ(made.count(Kind::BOX), 0u);
  EXPECT_EQ(made.count(Kind::WEEKLY_FREE), 0u);
  EXPECT_EQ(made[Kind::BUNDLE], 4);
}

TEST_F(UIShopTest, TabsShowOneContentAtATimeAndThePanelOpensOnPremium) {
  UIShop* shop = BuildPanel();
  // Reads the flags anew on each call, so the same lambda serves before and after a click.
  const auto shown = [shop] {
    std::vector<bool> active;
    for (const auto& content : shop->m_tabsContent) active.push_back(content->ActiveSelf());
    return active;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  shop->m_tabs[static_cast<std::size_t>(Tab::WEEKLY)]->MyButton->Click();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  for (const auto& tab : shop->m_tabs) {
    // Position 0 holds the active sprite, so only the weekly tab may use it after the click.
    const std::size_t look = tab->m_type == Tab::WEEKLY ? 0 : 1;
    EXPECT_EQ(tab->m_backgorund->GetSprite(), tab->m_sprites[look]);
  }
  // Hiding and showing the panel must forget the weekly tab chosen above.
  shop->Owner().SetActive(false);
  shop->Owner().SetActive(true);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false})) << "opened again on premium";
}

}  // namespace
}  // namespace game
