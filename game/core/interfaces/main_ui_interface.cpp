#include "game/core/interfaces/main_ui_interface.h"

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "platform/engine/core/runtime.h"

namespace game {

IMainUI* FindMainUI() {
  if (!engine::Runtime::Exists()) return nullptr;
  return engine::FindObjectOfType<IMainUI>();
}

void ShowMessagePopup(std::string_view a_sid, float a_seconds) {
  if (IMainUI* ui = FindMainUI()) ui->ShowMessagePopup(a_sid, a_seconds);
}

void ShowResVFXWorld(const Ferrule::Item& a_item, const engine::Vec3& a_worldPosition) {
  if (IMainUI* ui = FindMainUI()) ui->ShowResVFXWorld(a_item, a_worldPosition);
}

void ShowResVFXWorld(const Ferrule::BigNum& a_num, const engine::Vec3& a_worldPosition) {
  if (IMainUI* ui = FindMainUI()) ui->ShowResVFXWorld(a_num, a_worldPosition);
}

}  // namespace game
