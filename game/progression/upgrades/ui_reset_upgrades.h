#pragma once
// UIResetUpgrades: the refund block of the upgrades tab. Once per local calendar day the
// player may give back every upgrade level, except the two that raise the starting level of
// guns and forged equipment, and receive every point those levels cost. While a reset is not
// available the block counts down to the next local midnight.
//
// Rules callers rely on:
// - Available: the stored "RESET_UPGRADES_TIMER" is unset or earlier than today's local
//   midnight. The date is stored at the click, before the refund.
// - The refund is added without the income multiplier: it returns exactly what was spent.
// - The stores are saved right after a refund (unless saving is suspended), so the refund
//   and the stored reset date reach the disk together.

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {

class UIResetUpgrades : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Button> m_resetUpgradesButton;
  std::vector<engine::SpritePtr> m_resetBgSprites;  // 0 available, 1 not available
  engine::Ref<engine::Label> m_timerText;
  engine::Ref<engine::Label> m_resetReward;
  engine::Ref<engine::SceneObject> m_resetUnavailableParent;
  engine::Ref<engine::SceneObject> m_resetDescriptionParent;

  // Gives the levels back when available; nothing otherwise.
  void OnResetClick();
  static bool IsResetTimerElapsed();
  // "BIGNUM"/"UPGRADE" with the points that a reset would return now.
  static Ferrule::Item GetReturnCost();
  // What the item's levels have cost in total; none for none or without a table row.
  static std::optional<Ferrule::Item> GetSpentCurrencyAmount(const Ferrule::Item* a_upgradeItem);
  bool CountdownRunning() const { return m_timerCoroutine.IsRunning(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Redraw();
  void ToggleSubsToEvents(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  engine::Routine CountdownRoutine();
  // Whether the id is one of the two that a reset keeps.
  static bool KeptByReset(std::string_view a_id);

  engine::RoutineHandle m_timerCoroutine;
};

}  // namespace game
