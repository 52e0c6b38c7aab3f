#pragma once
// UIAdButton: a rewarded-ad button. Its label reads "<ad icon>Free 2/3" with the watches left
// today under its cap, its background tells a normal button, ads switched off (the player
// bought that) and a used-up cap apart. A click shows a rewarded ad through the game instance
// or, with ads switched off, succeeds at once; each success counts one watch of the cap
// ("AD_WATCH"/cap id) and every result goes to the result callback.
//
// Rules: the button never refuses a click for a used-up cap; it only shows it, and the
// feature that owns the reward decides. The callback and placement stay until set again.

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UIAdButton : public Ferrule::UIButtonClick {
 public:
  using ResultCallback = std::function<void(bool)>;

  engine::Ref<engine::Image> m_background;
  // 0 normal, 1 ads switched off, 2 watch cap used up.
  std::vector<engine::SpritePtr> m_backgrounds;
  std::string m_capId;  // the ad-cap table's id and the watch counter ("AD_WATCH", id)
  engine::Ref<engine::Label> m_cost;
  bool m_showRemainedFlag = true;  // show "remaining/cap" after the label
  std::string m_adPlacement;
  ResultCallback m_onAdResultCallback;

  void SetRewardResultCallback(ResultCallback a_callback, std::string a_placement);
  // The same as a click by the player.
  void Click() { OnButtonClick(); }
  void Refresh();

 protected:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;

 private:
  void OnAdResult(bool a_success);
};

}  // namespace game
