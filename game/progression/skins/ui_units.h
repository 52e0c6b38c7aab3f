#pragma once
// UIUnits: the unit skins panel, shown through UIMain::ToggleUnitSkins with the handler of
// whoever opened it (the squad cell popup's unit view or the tutorial). It lists every skin
// and passes entry clicks on to that handler.
//
// Rules: while enabled it follows the hub's item changes of type "UNIT" and the squad's new
// units, refreshing the list on each. e_onToggle is raised with the new state after every
// Toggle. OnUnitSkinEntryClick hands an entry action to the squad cell popup's unit view.

#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"

namespace engine {
class Button;
}

namespace Ferrule {
struct Item;
}

namespace game {

class UIUnitInfo;
class UIUnitsList;
class UIUnitsListEntry;
class Unit_Player;

class UIUnits : public engine::Component, public IUnitsScreen {
 public:
  // After the panel was shown or hidden.
  engine::Event<bool> e_onToggle;

  // Template data.
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<UIUnitsList> m_skinsList;
  // The unit view of the squad cell popup; found in the scene when not set.
  engine::Ref<UIUnitInfo> m_unitInfo;

  void Toggle(bool a_on, EntryClickCallback a_clickCallback) override;
  engine::Event<bool>* ToggleEvent() override { return &e_onToggle; }
  void SetEntryClickCallback(EntryClickCallback a_callback) override;
  // The first entry, in creation order, of an owned skin outside the squad; null when none.
  UIUnitsListEntry* GetAvailableUnitsForSquad() const;
  // The set button of GetAvailableUnitsForSquad, or empty.
  engine::Ref<engine::SceneObject> GetAvailableUnitForSquadButton() const override;
  // 0 bottom, 1 top.
  void SetScrollNormPos(float a_verticalNormPos) override;
  // The unit view's handling of an entry action (SET puts the skin into the cell it shows);
  // nothing when the scene has no unit view.
  void OnUnitSkinEntryClick(EUnitsEntryAction a_type, const Ferrule::Item& a_item) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshList();
  void OnEntryClick(EUnitsEntryAction a_type, const Ferrule::Item& a_item);
  void OnCloseClick();
  void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_newFlag);
  void OnNewUnitInSquadEvent(Unit_Player* a_unit, std::int32_t a_index, const std::string& a_id);

  EntryClickCallback m_entryClickCallback;
};

}  // namespace game
