#pragma once
// UIEquipCell: a squad cell of the board screen (an EQUIP cell of the guns): a drop target
// that also shows the cell's number, the level of its upgrade, the unit standing in that
// squad slot with its rarity colour, and a button that opens the cell-upgrade popup.
// UIEquipCellButton is that button.
//
// Rules: the cell listens to the hub from its creation to its destruction; the upgrade level
// shown is "CELL_UPGRADE_MERGE_OBJECT"/index + 1 (1 without the item); the unit's picture
// loads on a later frame and is dropped when the cell goes first.

#include <cstdint>
#include <string>

#include <gmpxx.h>

#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "game/economy/board/ui_drop_target.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class Gun;
class Unit_Player;

class UIEquipCellButton : public Ferrule::UIButtonClick, public IEquipCellButton {
 public:
  std::int32_t m_index = -1;
  void BeginPlay(std::int32_t a_index) { m_index = a_index; }
  void SetButtonEnabled(bool a_on) override {
    if (engine::Button* button = MyButton.Get()) button->SetEnabled(a_on);
  }

 protected:
  // Opens the cell-upgrade popup with the cell's upgrade item (a new one at level 0 when
  // the store has none).
  void OnButtonClick() override;
};

class UIEquipCell : public UIDropTarget {
 public:
  // Scene data.
  engine::Ref<engine::Label> m_title;
  engine::Ref<UIEquipCellButton> m_upgradeButton;
  engine::Ref<engine::Label> m_level;
  engine::Ref<engine::Image> m_unitIcon;
  engine::Ref<engine::Image> m_unitRarityBackground;

  void BeginPlay(std::int32_t a_index, ECellType a_cellType) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshLevel(const Ferrule::Item* a_upgrade);
  void RefreshUnit(const std::string& a_unitId);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
  void OnNewUnitInSquadEvent(Unit_Player* a_unit, std::int32_t a_index, const std::string& a_unitId);
  void OnGunDamageUpdateEvent(Gun* a_gun, const mpz_class& a_damage);
};

}  // namespace game
