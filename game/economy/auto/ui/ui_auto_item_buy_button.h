#pragma once
// UIAutoItemBuyButton: the switch of one automatic feature. Owned, it shows the time left
// ("SID_INFINITE" when bought for good) and a click pauses or resumes the feature; not owned,
// a click opens the feature's popup and changes nothing in the store.
//
// Rules: m_itemOfInterest is the feature's seconds entry (its type names the feature); the
// button redraws when enabled, after a click, and on changes of its entry, of a pause entry
// and of the feature's in-app item while enabled. The fill shows grey while paused.

#include <cstdint>

#include "framework/items/item.h"
#include "framework/ui/ui_button_click.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class UIAutoItemBuyButton : public Ferrule::UIButtonClick {
 public:
  // Scene data.
  Ferrule::Item m_itemOfInterest;
  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::Slider> m_remainedSlider;
  engine::Ref<engine::Label> m_remainedTime;
  engine::Ref<engine::Image> m_fillImage;
  engine::Ref<engine::SceneObject> m_offToggle;
  engine::Ref<engine::SceneObject> m_onToggle;

  void Refresh();
  bool HasIt() const;
  void RefreshRemainedTime();
  // The same as a click by the player.
  void Click() { OnButtonClick(); }

 protected:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnButtonClick() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
};

}  // namespace game
