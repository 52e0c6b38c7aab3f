#pragma once
// What the main interface root (UIMain) calls on the screens and popups that the battle,
// the economy and the progression draw. Each screen implements the interface of its kind
// and is handed to UIMain's fields when the main screen is built; UIMain's static toggles
// do nothing while a field is empty.
//
// Rules implementers keep: Toggle shows a screen by activating its object and hides it by
// deactivating it; item and record arguments may be null and are copied when kept.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "game/core/interfaces/interface_ref.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"

namespace engine {
class SceneObject;
}

namespace game {

class IBoardScreen;
class UICellItem;
struct PartnerData;

// A screen or popup that is only shown and hidden (boosts, missions, idle drop, forge
// levels, leaderboard, raid, pet skills).
class IToggleScreen {
 public:
  virtual ~IToggleScreen() = default;
  virtual void Toggle(bool a_on) = 0;
};

// A popup shown for one item (the gun-cell upgrade, the automatic-feature offer, the wasp
// reward).
class IItemPopup {
 public:
  virtual ~IItemPopup() = default;
  virtual void Toggle(bool a_on, const Ferrule::Item* a_item) = 0;
  // The event it raises with a_on after every show or hide (the cell popup has one, which
  // the first tutorial follows); null for a popup that raises none.
  virtual engine::Event<bool>* ToggleEvent() { return nullptr; }
};

// The popup of one special boost.
class IBoostSpecialPopup {
 public:
  virtual ~IBoostSpecialPopup() = default;
  virtual void Toggle(bool a_on, const std::string& a_boostId) = 0;
};

// The partner detail popup.
class IPartnerInfoPopup {
 public:
  virtual ~IPartnerInfoPopup() = default;
  virtual void Toggle(bool a_on, const PartnerData* a_data) = 0;
};

// The button of the special boost, begun and ended with the main screen.
class IBoostSpecialButton {
 public:
  virtual ~IBoostSpecialButton() = default;
  virtual void BeginPlay() = 0;
  virtual void EndPlay() = 0;
};

// The board screen of the guns: its view of the cells.
class IMergeObjectsCellsScreen {
 public:
  virtual ~IMergeObjectsCellsScreen() = default;
  // Begins its board view and its buy and automatic-feature buttons.
  virtual void BeginPlay() = 0;
  virtual void EndPlay() = 0;
  // Its board view, or empty.
  virtual InterfaceRef<IBoardScreen> Cells() const = 0;
  // The item views on its board (entries may have been destroyed since), or null.
  virtual const std::vector<engine::Ref<UICellItem>>* CellItems() const = 0;
};

// The windows of the partners and their cards; held by the main interface, never called.
class IPartnersScreen {
 public:
  virtual ~IPartnersScreen() = default;
};

// The trigger of the offer popups.
class IOfferPopupsController {
 public:
  virtual ~IOfferPopupsController() = default;
  // Its subscriptions to the hub events that trigger the popups.
  virtual void ToggleSubsToEvents(bool a_on) = 0;
  // Shows the popups of the start of play (not while the first tutorial runs).
  virtual void BeginPlayPopupsRoutine() = 0;
};

// What an entry of the unit skins list was clicked for.
enum class EUnitsEntryAction : std::int32_t { SET = 0, BUY = 1, AD_WATCH = 2 };

// The unit skins panel.
class IUnitsScreen {
 public:
  using EntryClickCallback = std::function<void(EUnitsEntryAction, const Ferrule::Item&)>;
  virtual ~IUnitsScreen() = default;
  // Keeps the callback for entry clicks and shows or hides the panel; then raises the event
  // of ToggleEvent with a_on.
  virtual void Toggle(bool a_on, EntryClickCallback a_entryClickCallback) = 0;

  // What the first tutorial asks of the panel. The defaults are those of a panel without a
  // list: nothing raised, nothing kept, no entry found.
  // The event raised with a_on after every Toggle; null when the panel raises none.
  virtual engine::Event<bool>* ToggleEvent() { return nullptr; }
  // Keeps the callback for entry clicks and rebuilds the list from the configured skins.
  virtual void SetEntryClickCallback(EntryClickCallback /*a_entryClickCallback*/) {}
  // The set button of the first entry (in list order) whose skin is owned and not in the
  // active squad; empty when there is none.
  virtual engine::Ref<engine::SceneObject> GetAvailableUnitForSquadButton() const { return {}; }
  // The list's vertical scroll position (1 is the top).
  virtual void SetScrollNormPos(float /*a_verticalNormPos*/) {}
  // The unit info panel's own handling of an entry click: SET puts the skin of a_item into
  // the squad at the cell the panel shows (which raises the squad's new-unit event).
  virtual void OnUnitSkinEntryClick(EUnitsEntryAction /*a_type*/, const Ferrule::Item& /*a_item*/) {}
};

// The button of a squad cell that opens the cell popup; the first tutorial switches the
// buttons off until it teaches them.
class IEquipCellButton {
 public:
  virtual ~IEquipCellButton() = default;
  // Enables or disables its button component.
  virtual void SetButtonEnabled(bool a_on) = 0;
};

}  // namespace game
