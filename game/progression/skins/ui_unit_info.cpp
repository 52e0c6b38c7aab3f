/*
 * Connects one squad cell's unit preview with the skins panel and carries out what the player
 * picks there. Refresh stores the cell index, and a later SET from the panel uses that index to
 * know which cell to change. Drawing the body and gun is left to the unit container, while this
 * class colours the rarity images and handles payment through the game mode.
 */
#include "game/progression/skins/ui_unit_info.h"

#include "framework/items/item.h"
#include "game/core/configs/config_units.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/skins/skins_access.h"
#include "game/progression/skins/unit_container_for_ui.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIUnitInfo::OnEnable() {
  OnDisable();  // never twice: Refresh binds as well
  if (engine::Button* skins = m_skinsButton.Get()) skins->e_onClick.Add(this, &UIUnitInfo::OnSkinsClick);
}

void UIUnitInfo::OnDisable() {
  if (engine::Button* skins = m_skinsButton.Get()) skins->e_onClick.Remove(this, &UIUnitInfo::OnSkinsClick);
}

void UIUnitInfo::OnSkinsClick() {
  // The panel keeps this handler, so it holds a Ref and does nothing once the view is gone.
  UIMain::ToggleUnitSkins(true, [self = engine::Ref<UIUnitInfo>(this)](EUnitsEntryAction a_type, const Ferrule::Item& a_item) {
    if (UIUnitInfo* info = self.Get()) info->OnUnitSkinEntryClick(a_type, a_item);
  });
}

void UIUnitInfo::Tint(const Ferrule::Item* a_unitItem) {
  const SkinData* skin = a_unitItem ? FindSkin(a_unitItem->id) : nullptr;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // An unknown skin or a null item leaves the colours of the previous unit in place.
  if (!skin || !configs) return;
  const auto [primary, secondary] = configs->GetRarityColors(skin->rarity);
  if (engine::Image* background = m_rarityBackground.Get()) background->SetColor(primary);
  if (engine::Image* border = m_rarityBorder.Get()) border->SetColor(secondary);
}

void UIUnitInfo::RefreshContainer() {
  // A container set by the template wins; the search runs only while the reference is empty, and
  // its result is kept.
  if (!m_unitContainer) m_unitContainer = engine::FindObjectOfType<UnitContainerForUI>(true);
  if (UnitContainerForUI* container = m_unitContainer.Get()) container->Refresh(m_currentIndex);
}

void UIUnitInfo::Refresh(const Ferrule::Item* a_unitItem, std::int32_t a_cellIndex) {
  OnEnable();  // the template sets the button after the component is added
  m_currentIndex = a_cellIndex;
  RefreshContainer();
  Tint(a_unitItem);
}

void UIUnitInfo::OnUnitSkinEntryClick(EUnitsEntryAction a_type, const Ferrule::Item& a_entryItem) {
  switch (a_type) {
    case EUnitsEntryAction::SET: {
      if (IPlayerSquad* squad = LiveSquad()) squad->SetNewUnit(a_entryItem.id, m_currentIndex);
      // The container reads the cell's unit id back from the squad, so this must follow
      // SetNewUnit.
      RefreshContainer();
      const Ferrule::Item unit(Constants::Item::Type::UNIT, a_entryItem.id, 1);
      Tint(&unit);
      break;
    }
    case EUnitsEntryAction::BUY:
      Buy(a_entryItem);
      break;
    case EUnitsEntryAction::AD_WATCH:
      MainGameMode::Add(a_entryItem);
      break;
  }
}

void UIUnitInfo::Buy(const Ferrule::Item& a_item) {
  // Ownership is checked before paying, so a repeated click on an owned skin costs nothing.
  if (MainGameMode::Has(a_item)) return;
  const SkinData* skin = FindSkin(a_item.id);
  if (!skin) return;
  // A false result ends the purchase with a message, and the skin is granted only after the cost
  // was taken.
  if (!MainGameMode::Remove(skin->cost)) {
    UIMain::ShowMessagePopup(Constants::SID::NOT_ENOUGH_RESOURCES, kMessageSeconds);
    return;
  }
  MainGameMode::Add(a_item);
}

}  // namespace game
