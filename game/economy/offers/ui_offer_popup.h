#pragma once
// UIOfferPopup: the base of the popups that present a paid offer over the main screen (the
// bundles, the forge offer, the weekly and box entries, and popups of other features that
// derive from it). It shows and hides itself with its animated elements, shows the price of
// its product, takes its offer on the buy button and closes when its offer has been taken.
//
// Rules callers rely on:
// - Toggle(true) activates the popup and shows its elements; Toggle(false) hides them and
//   deactivates the popup once the last element's hide animation is over (at once when
//   there is none to wait for).
// - With an empty product id any purchase report closes it; otherwise only a successful
//   report for its product.
// - Subclasses call the base of every overridden routine.

#include <string>
#include <vector>

#include "framework/ticking/with_ticking_coroutine.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Ferrule {
class UIShowHideElement;
}

namespace game {

class UIOfferPopup : public Ferrule::WithTickingCoroutine, public IToggleScreen {
 public:
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<engine::Button> m_buyButton;  // optional
  engine::Ref<engine::Label> m_cost;        // optional
  std::string m_sku;                        // the product id of its offer; may be empty
  std::vector<engine::Ref<Ferrule::UIShowHideElement>> m_elements;

  void Toggle(bool a_on) override;
  virtual void OnBuyClick();
  virtual void OnCloseClick();

 protected:
  void OnCreate() override { OnAwakeRoutine(); }
  void OnEnable() override { OnEnableRoutine(); }
  void OnDisable() override { OnDisableRoutine(); }
  void OnDestroy() override { OnDestroyRoutine(); }

  virtual void OnPurchaseResultEvent(const std::string& a_sku, bool a_success);
  virtual void OnAwakeRoutine();
  virtual void OnEnableRoutine();
  virtual void OnDisableRoutine();
  virtual void OnDestroyRoutine();

  void ToggleSubsToPurchases(bool a_on);
};

}  // namespace game
