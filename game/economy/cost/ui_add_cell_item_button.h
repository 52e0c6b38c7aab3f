#pragma once
// UIAddCellItemButton: the buy button of a board of cells: the price label of the next
// purchase, the level the bought item would get and the icon of its kind. The screen that
// owns it says what a click does.
//
// Rules: Refresh keeps its arguments and redraws; enabling the button redraws from what it
// kept (nothing before the first Refresh); a click calls the kept callback, if any.

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <vector>

#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "game/core/configs/equipment_data.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UICheckItemCost;

class UIAddCellItemButton : public Ferrule::UIButtonClick {
 public:
  // Scene data.
  engine::Ref<UICheckItemCost> m_checkCost;
  engine::Ref<engine::Image> m_icon;
  std::vector<engine::SpritePtr> m_equipmentIcons;  // by kind value
  engine::Ref<engine::Label> m_addLevel;

  void Refresh(const Ferrule::Item& a_itemCost, const mpz_class& a_bigCost, EquipmentData::EType a_type,
               std::function<void()> a_clickCallback);

  const std::optional<Ferrule::Item>& ItemCost() const { return m_itemCost; }
  const mpz_class& BigCost() const { return m_bigCost; }
  EquipmentData::EType EquipmentType() const { return m_equipmentType; }

 protected:
  void OnEnableRoutine() override;
  void OnButtonClick() override;

 private:
  void Redraw();

  std::optional<Ferrule::Item> m_itemCost;
  mpz_class m_bigCost;
  EquipmentData::EType m_equipmentType = EquipmentData::EType::NONE;
  std::function<void()> m_clickCallback;
};

}  // namespace game
