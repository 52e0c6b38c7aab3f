/*
 * Gives graphics their rectangle, drawn colour and default hit test, and decides whether groups
 * let an object be used. Groups that can change that answer enter themselves in one shared list
 * through Relist, and AllowsInteraction climbs the parents looking only for objects in it.
 */
#include "platform/engine/ui/graphic.h"

#include <algorithm>
#include <vector>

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

namespace {

struct DecidingGroup {
  const SceneObject* owner;
  const UiGroup* group;
};

// Holds raw pointers, so a group has to leave the list before it dies; the destructor sees to
// that.
std::vector<DecidingGroup>& Deciding() {
  static std::vector<DecidingGroup> groups;
  return groups;
}

}  // namespace

UiGroup::~UiGroup() {
  if (m_listed) std::erase_if(Deciding(), [this](const DecidingGroup& a_entry) { return a_entry.group == this; });
}

void UiGroup::SetInteractable(bool a_on) {
  m_interactable = a_on;
  Relist();
}

void UiGroup::SetIgnoreParents(bool a_on) {
  m_ignoreParents = a_on;
  Relist();
}

void UiGroup::Relist() {
  const bool decides = IsActiveAndEnabled() && (!m_interactable || m_ignoreParents);
  // m_listed matches the group's presence in the list, which prevents double entries and needless
  // searches.
  if (decides == m_listed) return;
  m_listed = decides;
  if (decides) {
    Deciding().push_back({&Owner(), this});
  } else {
    std::erase_if(Deciding(), [this](const DecidingGroup& a_entry) { return a_entry.group == this; });
  }
}

bool UiGroup::AllowsInteraction(const SceneObject& a_object) {
  const std::vector<DecidingGroup>& deciding = Deciding();
  if (deciding.empty()) return true;
  for (const SceneObject* at = &a_object; at; at = at->Parent()) {
    // Every other group lets the question pass up; of an object's groups the first counts.
    const bool holdsOne = std::any_of(deciding.begin(), deciding.end(), [at](const DecidingGroup& a_entry) { return a_entry.owner == at; });
    if (!holdsOne) continue;
    const UiGroup* group = at->GetComponent<UiGroup>();
    if (!group || !group->IsActiveAndEnabled()) continue;
    // Tested before m_ignoreParents, so a group that is both still refuses. An interactable group
    // that ignores its parents answers true even below a switched-off one.
    if (!group->m_interactable) return false;
    if (group->m_ignoreParents) return true;
  }
  return true;
}

}  // namespace engine
