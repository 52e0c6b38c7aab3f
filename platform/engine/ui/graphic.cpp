#include "platform/engine/ui/graphic.h"

#include "platform/engine/ui/ui_rect.h"

namespace engine {

UiRect* Graphic::Rect() const { return GetComponent<UiRect>(); }

engine::Rect Graphic::DrawRect() const {
  const UiRect* rect = Rect();
  return rect ? rect->LocalRect() : engine::Rect{};
}

Color Graphic::DrawColor(float a_groupAlpha) const {
  return {m_color.r * m_tint.r, m_color.g * m_tint.g, m_color.b * m_tint.b, m_color.a * m_tint.a * a_groupAlpha};
}

bool Graphic::HitTest(Vec2 a_local) const { return DrawRect().Contains(a_local); }

bool UiGroup::AllowsInteraction(const SceneObject& a_object) {
  for (const SceneObject* at = &a_object; at; at = at->Parent()) {
    const UiGroup* group = at->GetComponent<UiGroup>();
    if (!group || !group->IsActiveAndEnabled()) continue;
    if (!group->m_interactable) return false;
    if (group->m_ignoreParents) return true;
  }
  return true;
}

}  // namespace engine
