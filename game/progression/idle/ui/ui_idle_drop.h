#pragma once
// UIIdleDrop: the idle-drop window. While shown it follows the idle-drop controller once a
// tick: the title with the time since the last collection (or the full-storage text), one
// row per reward, the stages gained, and the collect and doubling-ad buttons, shown only
// while a collection is possible (the wait text otherwise).
//
// Rules: UIMain::ToggleIdleDrop shows and hides it (Toggle activates and deactivates its
// object). Without a controller (before play has begun) it shows nothing and does nothing.
// A collection is paid only while the controller can collect, so a doubling ad that ends
// late pays nothing twice.

#include <string>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "framework/ticking/with_ticking_coroutine.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "game/progression/idle/ui/shop_entry_bundle_view.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class IdleDropController;
class UIAdButton;
class UIItemCount;

class UIIdleDrop : public Ferrule::WithTickingCoroutine, public IToggleScreen {
 public:
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Button> m_collectButton;
  engine::Ref<UIAdButton> m_doubleButton;
  std::string m_entryPrefab;  // address of the reward row template (a UIItemCount)
  engine::Ref<engine::SceneObject> m_entriesParent;
  std::vector<engine::Ref<UIItemCount>> m_entries;
  engine::Ref<engine::Label> m_stageReward;
  engine::Ref<engine::SceneObject> m_waitText;
  engine::Ref<engine::SceneObject> m_inAppBonusObject;  // shown while the idle bundle is owned
  InterfaceRef<IShopEntryBundleView> m_shopEntryBundle;
  std::string m_titlePrefix;
  engine::Ref<IdleDropController> m_controller;

  void Toggle(bool a_on) override;
  void OnCloseClick();
  void OnCollectClick();
  void OnAdReward(bool a_result);
  // Flies the rewards' icons to their counters, collects with a_coef and closes.
  void CollectRoutine(float a_coef);
  void RefreshEntries();
  // The row of a_item's key; with a_createFlag a new one from the template when missing.
  UIItemCount* GetUIEntry(const Ferrule::Item& a_item, bool a_createFlag);
  void PlayResVFX(const std::vector<Ferrule::BigNum>& a_rewards);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void TickRoutine() override;
};

}  // namespace game
