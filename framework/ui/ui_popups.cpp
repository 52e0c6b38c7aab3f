/*
 * m_infoPanels is a queue with the longest unused toast in front. A request either moves the front
 * toast to the back with new text or spawns another, which joins the queue only when its load
 * completes.
 */
#include "framework/ui/ui_popups.h"

#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"

namespace Ferrule {

void UIPopUps::ShowInfoPanel(std::string_view a_sid, float a_showTime) {
  // A toast destroyed from outside can take no more turns.
  std::erase_if(m_infoPanels, [](const engine::Ref<UIPopupMessage>& a_toast) { return !a_toast; });
  if (m_infoPanels.size() >= kToastsBeforeReuse) {
    // The Ref is copied because pop_front destroys the element that front() refers to. A queue of
    // A, B, C becomes B, C, A.
    const engine::Ref<UIPopupMessage> oldest = m_infoPanels.front();
    m_infoPanels.pop_front();
    oldest->Show(a_sid, a_showTime);
    oldest->Owner().SetAsLastSibling();
    m_infoPanels.push_back(oldest);
  } else {
    // The callback runs later, so it owns a copy of the text behind a_sid and checks that the
    // spawner still lives.
    Spawn(InfoPanelRef, [self = engine::Ref<UIPopUps>(this), sid = std::string(a_sid), a_showTime](Panel* a_panel) {
      auto* toast = dynamic_cast<UIPopupMessage*>(a_panel);
      UIPopUps* spawner = self.Get();
      if (!toast || !spawner) return;
      toast->Show(sid, a_showTime);
      spawner->m_infoPanels.emplace_back(toast);
    });
  }
  Owner().SetAsLastSibling();
}

void UIPopUps::Spawn(const std::string& a_ref, std::function<void(Panel*)> a_callback) {
  engine::SceneObject* parent = m_popupsParent ? m_popupsParent.Get() : &Owner();
  // The token ties the load to this component's lifetime.
  engine::Templates::InstantiateAsync(a_ref, parent, std::nullopt, engine::CancellationToken::ForLifetimeOf(this))
      .OnCompleted([callback = std::move(a_callback)](const engine::Task<engine::Ref<engine::SceneObject>>& a_spawn) {
        if (!a_spawn.IsSucceeded()) return;
        engine::SceneObject* object = a_spawn.Result().Get();
        if (!object || !callback) return;
        callback(object->GetComponent<Panel>());
      });
}

}  // namespace Ferrule
