#include "game/core/interfaces/main_ui_interface.h"

#include "platform/engine/core/component.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/transform.h"

namespace game {

IMainUI* FindMainUI() {
  if (!engine::Runtime::Exists()) return nullptr;
  return engine::FindObjectOfType<IMainUI>();
}

void ShowMessagePopup(std::string_view a_sid, float a_seconds) {
  if (IMainUI* ui = FindMainUI()) ui->ShowMessagePopup(a_sid, a_seconds);
}

void ShowResVFXUIFromRoot(const Ferrule::Item& a_item, float a_scale) {
  IMainUI* ui = FindMainUI();
  const engine::Component* root = dynamic_cast<const engine::Component*>(ui);
  if (ui && root) ui->ShowResVFXUI(a_item, root->GetTransform().Position(), a_scale);
}

void ShowResVFXWorld(const Ferrule::Item& a_item, const engine::Vec3& a_worldStart) {
  if (IMainUI* ui = FindMainUI()) ui->ShowResVFXWorld(a_item, a_worldStart);
}

void ToggleBoosts(bool a_on) {
  if (IMainUI* ui = FindMainUI()) ui->ToggleBoosts(a_on);
}

void ToggleBoostSpecial(bool a_on, std::string_view a_boostId) {
  if (IMainUI* ui = FindMainUI()) ui->ToggleBoostSpecial(a_on, a_boostId);
}

}  // namespace game
