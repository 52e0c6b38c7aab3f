#pragma once
// UIPopUps: the spawner of short message toasts. It makes toasts from a template and, once
// three exist, reuses the oldest (drawn on top again, its countdown restarted). Toasts are
// never destroyed: they hide and wait for their turn. Spawns are asynchronous, so calls made
// before earlier spawns arrive each spawn one and the queue may grow past three; it then
// rotates through all of them.

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/panel.h"
#include "framework/ui/ui_popup_message.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace Ferrule {

class UIPopUps : public engine::Component {
 public:
  static constexpr std::size_t kToastsBeforeReuse = 3;

  std::string InfoPanelRef;                        // address of the toast template
  engine::Ref<engine::SceneObject> m_popupsParent;  // its own object when empty

  // Shows the localized text of a_sid in a toast for a_showTime seconds.
  void ShowInfoPanel(std::string_view a_sid, float a_showTime);
  // Instantiates a panel template under the parent on a later frame and hands its Panel
  // (null when the object has none) to a_callback; a load that yields nothing calls nothing.
  void Spawn(const std::string& a_ref, std::function<void(Panel*)> a_callback);

  const std::deque<engine::Ref<UIPopupMessage>>& InfoPanels() const { return m_infoPanels; }

 private:
  std::deque<engine::Ref<UIPopupMessage>> m_infoPanels;
};

}  // namespace Ferrule
