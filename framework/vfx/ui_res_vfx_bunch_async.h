#pragma once
// UIResVFXBunchAsync: the group of one payout's flying icons. Init spawns the icons one
// after another (their count is the item's amount, 10 without an item, at most 12), places
// each at the start position and sends it off to the destination; the group leaves the
// scene with its last icon.
//
// Rules: the caller makes the group's object and does not wait for Init. The icon loads are
// cancelled when the group's object is destroyed. A group that makes no icon removes itself
// at once, and when the last icon fails to load the last icon that did load takes the group
// with it (or the group goes at once when that one has already landed).

#include <optional>
#include <string>

#include "framework/items/item.h"
#include "framework/vfx/ui_res_vfx_async.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/task.h"

namespace Ferrule {

class UIResVFXBunchAsync : public engine::Component {
 public:
  static constexpr int kDefaultIcons = 10;
  static constexpr int kMaxIcons = 12;

  std::string ResVFXAsyncAddressablePath;  // address of the icon template

  engine::Task<> Init(std::optional<Item> a_item, std::string a_iconPath, engine::Ref<engine::SceneObject> a_destination,
                      engine::Vec3 a_startPosition, float a_scale);

  // How many icons a payout of a_item sends.
  static int IconCount(const std::optional<Item>& a_item);

 private:
  void RemoveGroup();
};

}  // namespace Ferrule
