/*
 * Creates the shop's entries from the configuration and switches between the tabs. OnCreate makes
 * the entries and connects the buttons, and each enabling goes back to the premium tab. OnTabClick
 * is the single place that updates tab buttons and contents together.
 */
#include "game/economy/shop/ui_shop.h"

#include <memory>

#include "framework/extensions/extension_methods.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIShop::OnCreate() {
  CreateEntries();
  for (const engine::Ref<UIShopTabButton>& tab : m_tabs) {
    if (UIShopTabButton* button = tab.Get()) {
      // The callback holds a Ref and checks it, so a click that comes after the panel is gone does
      // nothing.
      button->BeginPlay([self = engine::Ref<UIShop>(this)](UIShopTabButton::EType a_type) {
        if (UIShop* shop = self.Get()) shop->OnTabClick(a_type);
      });
    }
  }
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIShop::OnCloseClick);
}

void UIShop::OnDestroy() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIShop::OnCloseClick);
}

// Walks the catalogue in order, so entries of one kind appear under their parent in catalogue
// order. An entry is skipped when its data is null, its kind is NONE, or its kind has no template
// or parent.
void UIShop::CreateEntries() {
  const OrvaneConfigs* configs = OrvaneConfigs::Exist() ? OrvaneConfigs::I() : nullptr;
  if (!configs || !configs->shop.data) return;
  for (const std::shared_ptr<ShopEntryData>& data : *configs->shop.data) {
    if (!data) continue;
    const auto kind = static_cast<int>(GetUIEntryType(data->id));
    if (kind == static_cast<int>(UIShopEntry::EType::NONE)) continue;
    const std::string prefab = Ferrule::ExtensionMethods::GetSafe(m_entryPrefabs, kind);
    engine::SceneObject* parent = Ferrule::ExtensionMethods::GetSafe(m_entriesParent, kind).Get();
    if (prefab.empty() || !parent) continue;
    engine::SceneObject* object = engine::Templates::Instantiate(prefab, parent);
    UIShopEntry* entry = object ? object->GetComponent<UIShopEntry>() : nullptr;
    if (!entry) continue;
    // BeginPlay comes after instantiation because it fills the icon, reward rows and cost that the
    // template created.
    entry->BeginPlay(data.get());
    m_entries.emplace_back(entry);
  }
}

void UIShop::OnEnable() { OnTabClick(UIShopTabButton::EType::PREMIUM); }

void UIShop::OnTabClick(UIShopTabButton::EType a_type) {
  for (const engine::Ref<UIShopTabButton>& tab : m_tabs) {
    if (UIShopTabButton* button = tab.Get()) button->Refresh(a_type);
  }
  // The index in m_tabsContent is the tab's type, so exactly the content at the chosen index is
  // active.
  for (std::size_t i = 0; i < m_tabsContent.size(); ++i) {
    if (engine::SceneObject* content = m_tabsContent[i].Get()) content->SetActive(static_cast<int>(i) == static_cast<int>(a_type));
  }
}

bool UIShop::HasForgeCost() {
  const OrvaneConfigs* configs = OrvaneConfigs::Exist() ? OrvaneConfigs::I() : nullptr;
  return configs && MainGameMode::Has(configs->forge.GetForgeCost());
}

void UIShop::OnCloseClick() { UIMain::ToggleMenu(HasForgeCost() ? EMenuPanelTypes::EQUIPMENT : EMenuPanelTypes::MERGE_OBJECTS); }

}  // namespace game
