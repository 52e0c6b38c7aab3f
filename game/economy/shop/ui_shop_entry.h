#pragma once
// UIShopEntry: one entry of the shop (and of the offer popups that reuse shop entries): its
// icon, its reward rows and a cost button. The cost is one of four kinds, chosen by the cost
// item's id: "REAL" a paid offer, "AD_WATCH" a rewarded ad (optionally capped per day),
// "FREE", or any other item, an amount of a currency to pay. Paying the cost grants the
// reward items.
//
// Rules callers rely on:
// - BeginPlay once with the entry's data (copied); an entry without data draws and does
//   nothing.
// - The entry listens to purchase reports for its whole life, and to store changes while it
//   is enabled; it redraws itself on the changes that can change its cost display.
// - Subclasses call the base of every overridden routine unless their rules say otherwise.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "game/core/configs/config_shop.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class UIShopEntry : public Ferrule::UIButtonClick {
 public:
  using EType = EShopEntryKind;

  // Positions of m_costBackgrounds.
  enum ECostBackground : int {
    COST_OFFER = 0,
    COST_AD = 1,
    COST_FREE = 2,  // also an ad while ads are switched off
    COST_CURRENCY = 3,
    COST_NOT_AVAILABLE = 4,
    COST_CLAIMED = 5,
  };

  engine::Ref<engine::Image> m_icon;
  std::string m_rewardPrefab;  // template address of a reward row (a UIShopReward)
  engine::Ref<engine::SceneObject> m_rewardParent;
  engine::Ref<engine::Image> m_costBackground;
  std::vector<engine::SpritePtr> m_costBackgrounds;
  engine::Ref<engine::Label> m_cost;
  std::optional<ShopEntryData> m_data;

  virtual void BeginPlay(const ShopEntryData* a_data);
  virtual void Refresh();
  // Grants every reward item (big numbers with the income multiplier), then the visuals.
  void RewardRoutine();
  // Counts one watch, only for an ad cost of a capped entry.
  void AdWatchCount();

  // Whether the entry's cost is a rewarded ad with a daily cap; o_remained is the watches
  // left today and o_remainedText "remaining/cap".
  bool IsAdCapped(std::int32_t& o_remained, std::string& o_remainedText) const;
  // Whether the entry is ad-capped with no watch left today.
  bool AdCapUsedUp() const;
  const std::string& CostId() const;

 protected:
  void OnAwakeRoutine() override;
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnDestroy() override;
  void OnButtonClick() override;

  virtual void OnPurchaseResultEvent(const std::string& a_sku, bool a_success);
  // The fly-to-counter icons of every reward from the entry's place, then the sound.
  virtual void RewardRoutineUIOnly();
  virtual void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_new);
  virtual void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);

  void SetCostBackground(int a_index);
  // Enabled on an active object: routines may start (also from OnEnable).
  bool CanRunRoutines() const;
  void ToggleSubsToStores(bool a_on);

 private:
  void OnAdResult(bool a_success);
};

}  // namespace game
