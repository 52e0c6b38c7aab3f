#pragma once
// What the game core uses of the main interface root: its begin and end of play, the board
// screens it holds, and its short message toasts. The interface root implements IMainUI;
// while none exists, the helpers below do nothing.

#include <string_view>
#include <vector>

#include "game/core/interfaces/interface_ref.h"
#include "platform/engine/core/math.h"

namespace Ferrule {
struct BigNum;
struct Item;
}  // namespace Ferrule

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
  // Flies the icon of an item or big number from a world position to its counter on the
  // upper panel; nothing when the panel has no counter of it (a root without an upper panel
  // flies nothing).
  virtual void ShowResVFXWorld(const Ferrule::Item& /*a_item*/, const engine::Vec3& /*a_worldPosition*/) {}
  virtual void ShowResVFXWorld(const Ferrule::BigNum& /*a_num*/, const engine::Vec3& /*a_worldPosition*/) {}
};

// The live main interface root in the loaded scenes, or null.
IMainUI* FindMainUI();
// IMainUI::ShowMessagePopup on the live root; nothing without one.
void ShowMessagePopup(std::string_view a_sid, float a_seconds);
// IMainUI::ShowResVFXWorld on the live root; nothing without one.
void ShowResVFXWorld(const Ferrule::Item& a_item, const engine::Vec3& a_worldPosition);
void ShowResVFXWorld(const Ferrule::BigNum& a_num, const engine::Vec3& a_worldPosition);

}  // namespace game
