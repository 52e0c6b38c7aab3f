/*
 * Looks the main interface up afresh on each call; without a runtime or an interface, a message is
 * silently dropped.
 */
#include "game/core/interfaces/main_ui_interface.h"

#include "platform/engine/core/runtime.h"

namespace game {

IMainUI* FindMainUI() {
  if (!engine::Runtime::Exists()) return nullptr;
  return engine::FindObjectOfType<IMainUI>();
}

void ShowMessagePopup(std::string_view a_sid, float a_seconds) {
  if (IMainUI* ui = FindMainUI()) ui->ShowToast(a_sid, a_seconds);
}

}  // namespace game
