/*
 * Turns the counters found in the scene into a table from item key to landing target, which UIMain
 * asks before it sends icons. BeginPlay has to fill the table before a lookup can find anything,
 * and EndPlay only detaches the button. The shop click goes through UIMain, so the panel needs no
 * link to the menu.
 */
#include "game/core/ui/shell/ui_main_upper_panel.h"

#include "framework/items/item.h"
#include "framework/utils/utils.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/ui_item_counter.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIMainUpperPanel::BeginPlay() {
  if (engine::Button* shop = m_openShopButton.Get()) shop->e_onClick.Add(this, &UIMainUpperPanel::OnOpenShopClick);
  m_itemsCounterPositions.clear();
  for (const engine::Ref<engine::SceneObject>& parent : m_itemCountersParent) {
    if (!parent) continue;
    std::vector<engine::Ref<UIItemCounter>> counters;
    Ferrule::Utils::FindAllComponents(parent, &counters);
    for (const engine::Ref<UIItemCounter>& counter : counters) {
      const std::string key = counter->TypeIdPair();
      // A repeated key leaves the stored target as it was and gives false here, which triggers the
      // warning.
      if (!m_itemsCounterPositions.emplace(key, counter->VfxAimTransform()).second) {
        engine::Log::Warning("A second counter of " + key + " gets no flying icons.", counter.Get());
      }
    }
  }
}

void UIMainUpperPanel::EndPlay() {
  if (engine::Button* shop = m_openShopButton.Get()) shop->e_onClick.Clear();
}

engine::SceneObject* UIMainUpperPanel::GetItemCountersTransform(const Ferrule::Item& a_item) const {
  const auto found = m_itemsCounterPositions.find(a_item.TypeIDPair());
  return found == m_itemsCounterPositions.end() ? nullptr : found->second.Get();
}

void UIMainUpperPanel::OnOpenShopClick() { UIMain::ToggleMenu(EMenuPanelTypes::SHOP); }

}  // namespace game
