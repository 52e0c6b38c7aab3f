#pragma once
// UIUnitCellInfo: the cell-upgrade popup of the squad cells: the upgrade row of one cell
// ("CELL_UPGRADE_MERGE_OBJECT"/index) and the info of the unit standing in that squad slot,
// with arrows that step through the cells 0 to 5. Reached through UIMain::ToggleUnitCellInfo.
//
// Rules: e_onUnitCellInfoToggle is raised after every show or hide; an upgrade id that is not
// a whole number logs "Invalid cell index: <id>" and reads as cell 0.

#include <cstdint>
#include <string>

#include "framework/items/item.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"

namespace engine {
class Button;
}

namespace game {

class UISlotUpgrade;

// The unit info part of the popup (the skins' unit view implements it).
class IUnitInfoView {
 public:
  virtual ~IUnitInfoView() = default;
  // Shows the unit item ("UNIT", unit id, 1, 0) standing in squad slot a_slot.
  virtual void Refresh(const Ferrule::Item& a_unit, std::int32_t a_slot) = 0;
};

class UIUnitCellInfo : public engine::Component, public IItemPopup {
 public:
  static constexpr std::int32_t kLastCell = 5;

  inline static engine::Event<bool> e_onUnitCellInfoToggle;

  // Scene data.
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<UISlotUpgrade> m_slotUpgrade;
  engine::Ref<engine::Component> m_unitInfo;  // an IUnitInfoView
  engine::Ref<engine::Button> m_leftArrow;
  engine::Ref<engine::Button> m_rightArrow;

  void Toggle(bool a_on, const Ferrule::Item* a_item) override;
  engine::Event<bool>* ToggleEvent() override { return &e_onUnitCellInfoToggle; }
  void Refresh(const Ferrule::Item& a_item);
  std::int32_t CurrentCellIndex() const { return m_currentCellIndex; }
  void OnLeftClick();
  void OnRightClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnCloseClick();
  void StepTo(std::int32_t a_index);

  std::int32_t m_currentCellIndex = -1;
  std::uint64_t m_toggles = 0;
};

}  // namespace game
