#pragma once
// What the game core uses of the main interface root: its begin and end of play, the board
// screens it holds, and its short message toasts. The interface root implements IMainUI;
// while none exists, the helpers below do nothing.

#include <string_view>
#include <vector>

#include "game/core/interfaces/interface_ref.h"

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
  virtual void ShowToast(std::string_view a_sid, float a_seconds) = 0;
};

// The live main interface root in the loaded scenes, or null.
IMainUI* FindMainUI();
// IMainUI::ShowToast on the live root; nothing without one.
void ShowMessagePopup(std::string_view a_sid, float a_seconds);

}  // namespace game
