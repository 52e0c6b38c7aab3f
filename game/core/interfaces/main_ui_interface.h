#pragma once
// What the game uses of the main interface root: its begin and end of play, the board
// screens it holds, its short message toasts, the flying resource icons and the popups it
// opens for the features. The interface root implements IMainUI; while none exists, the
// helpers below do nothing.

#include <string_view>
#include <vector>

#include "framework/items/item.h"
#include "game/core/interfaces/interface_ref.h"
#include "platform/engine/core/math.h"

namespace game {

class IBoardScreen;

class IMainUI {
 public:
  virtual ~IMainUI() = default;

  // Begins the upper panel, the menu, the board screen root and the offer popups.
  virtual void BeginPlay() = 0;
  virtual void EndPlay() = 0;
  // Every board screen it holds; entries may have been destroyed since.
  virtual std::vector<InterfaceRef<IBoardScreen>> GetAllCells() const = 0;
  // Shows the localized text of a_sid as a toast for a_seconds.
  virtual void ShowMessagePopup(std::string_view a_sid, float a_seconds) = 0;
  // Flies copies of the item's icon from a screen position (a_scale their size) to the upper
  // panel's counter of the item's type and id; nothing when no counter shows that item.
  virtual void ShowResVFXUI(const Ferrule::Item& a_item, const engine::Vec3& a_screenStart, float a_scale) = 0;
  // The same from a position in the world.
  virtual void ShowResVFXWorld(const Ferrule::Item& a_item, const engine::Vec3& a_worldStart) = 0;
  // Opens or closes the boosts popup.
  virtual void ToggleBoosts(bool a_on) = 0;
  // Opens the special boost popup for a_boostId, or closes it.
  virtual void ToggleBoostSpecial(bool a_on, std::string_view a_boostId) = 0;
};

// The live main interface root in the loaded scenes, or null.
IMainUI* FindMainUI();
// The operations of IMainUI on the live root; each does nothing without one.
void ShowMessagePopup(std::string_view a_sid, float a_seconds);
// From the root's own position, as the rewards granted at the start of play fly.
void ShowResVFXUIFromRoot(const Ferrule::Item& a_item, float a_scale);
void ShowResVFXWorld(const Ferrule::Item& a_item, const engine::Vec3& a_worldStart);
void ToggleBoosts(bool a_on);
void ToggleBoostSpecial(bool a_on, std::string_view a_boostId);

}  // namespace game
