#pragma once
// UIUnitInfo: the unit view of the squad cell popup. It previews the unit of the cell shown,
// tinted by its skin's rarity, and its skins button opens the skins panel with this view's
// entry handler: SET puts the skin into the cell, BUY pays the skin's cost and grants it,
// AD_WATCH grants it after a rewarded ad.
//
// Rules: the popup calls Refresh with the cell's unit item whenever it shows a cell; SET
// before any cell was shown changes nothing. The tutorial may call OnUnitSkinEntryClick.

#include <cstdint>

#include "game/core/interfaces/screen_interfaces.h"
#include "game/economy/board/ui_unit_cell_info.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Ferrule {
struct Item;
}

namespace game {

class UnitContainerForUI;

class UIUnitInfo : public engine::Component, public IUnitInfoView {
 public:
  static constexpr float kMessageSeconds = 1.2f;

  // Template data.
  engine::Ref<engine::Button> m_skinsButton;
  engine::Ref<engine::Image> m_rarityBackground;
  engine::Ref<engine::Image> m_rarityBorder;
  engine::Ref<UnitContainerForUI> m_unitContainer;  // found in the scene when not set

  // a_unitItem may be null.
  void Refresh(const Ferrule::Item* a_unitItem, std::int32_t a_cellIndex);
  // IUnitInfoView: what the squad cell popup calls for the cell it shows.
  void Refresh(const Ferrule::Item& a_unit, std::int32_t a_slot) override { Refresh(&a_unit, a_slot); }
  void OnUnitSkinEntryClick(EUnitsEntryAction a_type, const Ferrule::Item& a_entryItem);

  std::int32_t CurrentIndex() const { return m_currentIndex; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSkinsClick();
  void Tint(const Ferrule::Item* a_unitItem);
  void RefreshContainer();
  void Buy(const Ferrule::Item& a_item);

  std::int32_t m_currentIndex = -1;
};

}  // namespace game
