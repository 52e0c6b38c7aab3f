#pragma once
// UIShop: the shop panel of the main menu, with three tabs (premium, free, weekly). When it
// is created it makes one entry per catalogue entry of a shown kind, from the template of
// that kind under the parent of that kind (the parents lie in the tabs' contents); the
// entries live with the panel. It opens on the premium tab; closing it opens the equipment
// panel when a forge can be paid, otherwise the board of guns.
//
// Rules callers rely on: set the templates, parents, tabs and contents before the panel
// comes into being (template builders hold its hooks back until they are done). Missing
// configuration leaves the panel empty.

#include <string>
#include <string_view>
#include <vector>

#include "game/economy/shop/ui_shop_entry.h"
#include "game/economy/shop/ui_shop_tab_button.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class UIShop : public engine::Component {
 public:
  engine::Ref<engine::Button> m_closeButton;
  std::vector<std::string> m_entryPrefabs;  // template addresses by entry kind ("" none)
  std::vector<engine::Ref<engine::SceneObject>> m_entriesParent;  // by entry kind
  std::vector<engine::Ref<UIShopTabButton>> m_tabs;
  std::vector<engine::Ref<engine::SceneObject>> m_tabsContent;  // by tab type
  std::vector<engine::Ref<UIShopEntry>> m_entries;

  static UIShopEntry::EType GetUIEntryType(std::string_view a_id) { return ShopEntryData::KindOf(a_id); }
  void OnTabClick(UIShopTabButton::EType a_type);
  void OnCloseClick();
  // Whether the player holds the price of one forge (the close button's choice of panel).
  static bool HasForgeCost();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void CreateEntries();
};

}  // namespace game
