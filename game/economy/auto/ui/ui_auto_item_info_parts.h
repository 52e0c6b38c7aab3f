#pragma once
// The two offers of the automatic-feature popup. UIAutoItemInfo_Ad grants a stock of seconds
// (Config_General::autoBuyMergeDurationInSeconds) for one rewarded ad; stocks add up.
// UIAutoItemInfo_InApp offers the feature for good as the feature's paid product and shows a
// checkmark instead of the buy button once "INAPP"/feature is held.
//
// Rules: both are refreshed by their popup with the item they offer; a part calls its popup
// back (m_onGranted) after a grant so that the popup closes.

#include <functional>
#include <string>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class UIAdButton;

class UIAutoItemInfo_Ad : public engine::Component {
 public:
  // Scene data.
  engine::Ref<UIAdButton> m_adButton;
  engine::Ref<engine::Label> m_description;
  std::function<void()> m_onGranted;

  void Refresh(const Ferrule::Item& a_item);
  void OnAdResult(bool a_result);
  const Ferrule::Item& OfferedItem() const { return m_item; }

 private:
  Ferrule::Item m_item;
};

class UIAutoItemInfo_InApp : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> m_description;
  engine::Ref<engine::Button> m_buyButton;
  engine::Ref<engine::Label> m_buyCost;
  engine::Ref<engine::SceneObject> m_checkmarkObject;

  // The product id that sells the feature of an "INAPP" item, or "" when none does.
  static std::string ProductOf(const Ferrule::Item& a_inAppItem);
  // Logs "Something went wrong!" and changes nothing without an item.
  void Refresh(const Ferrule::Item* a_item);
  void OnBuyClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ferrule::Item m_item;
};

}  // namespace game
