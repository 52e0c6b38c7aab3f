#pragma once
// UIFirstPurchaseProfitText: a label (the first-purchase bonus) shown until the player's
// first successful purchase of any offer; it hides its own object then and stays hidden.

#include <string>

#include "platform/engine/core/component.h"

namespace game {

class UIFirstPurchaseProfitText : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPurchaseResultEvent(const std::string& a_sku, bool a_success);
};

}  // namespace game
