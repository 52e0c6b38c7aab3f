#pragma once
// UIPartnerInfoPopup: the detail panel of a partner picked in the collection view, over the
// whole screen. The main interface opens and closes it (UIMain::TogglePartnerInfoPopup).
//
// Rules: Toggle(true, record) shows the record (copied); a null record shows nothing.

#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
}

namespace game {

class UIPartnerInfo;

class UIPartnerInfoPopup : public engine::Component, public IPartnerInfoPopup {
 public:
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<UIPartnerInfo> m_info;

  void Toggle(bool a_on, const PartnerData* a_data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCloseClick();
};

}  // namespace game
