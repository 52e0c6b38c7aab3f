#pragma once
// UIBoostInfo_Special: the popup of one special boost: its rewarded-ad half (read at level
// 1), its in-app half ("INAPP"/"BOOST_" + id) and the title picture of the boost (index 0
// for SPECIAL_SPEED and any unknown id, 1 for SPECIAL_ATTACK_SPEED). While it is enabled it
// follows the updates of its boost.
//
// Rules: open and close it with Toggle (UIMain::ToggleBoostSpecial does); its
// close button asks the main interface to close it, or closes it itself when there is none.

#include <string>
#include <vector>

#include "framework/ui/popup_panel.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "game/economy/boosts/boost_data.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/selectable.h"

namespace game {

class UIBoostEntry_AdVersion;
class UIBoostEntry_InAppVersion;

class UIBoostInfo_Special : public Ferrule::PopupPanel, public IBoostSpecialPopup {
 public:
  // Scene data.
  engine::Ref<UIBoostEntry_AdVersion> m_adVersion;
  engine::Ref<UIBoostEntry_InAppVersion> m_inAppVersion;
  std::vector<engine::Ref<engine::SceneObject>> m_titleIllustrations;
  engine::Ref<engine::Button> m_closeButton;

  UIBoostInfo_Special() { DeleteOnClose = false; }

  void Toggle(bool a_on, const std::string& a_boostId) override;
  const std::string& BoostId() const { return m_boostId; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void StartHook() override;
  void DestructionHook() override;

 private:
  void OnBoostUpdateEvent(const BoostData* a_data);
  void OnCloseClick();

  std::string m_boostId;
};

}  // namespace game
