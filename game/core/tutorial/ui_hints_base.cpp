/*
 * Switches a hint's overlay as steps begin and end. Beginning a step activates the blockers whose
 * object name equals the step's name; completing a step, whichever it is, deactivates both
 * pointers and all live blockers. The blocker list that both calls walk is completed in OnCreate,
 * and null references are skipped, so an overlay may lack a pointer or a holder.
 */
#include "game/core/tutorial/ui_hints_base.h"

#include <string>

#include "game/core/tutorial/ui_hint_pointer.h"
#include "platform/engine/core/scene_object.h"

namespace game {

void UIHintsBase::OnCreate() {
  if (engine::SceneObject* parent = m_raycastBlockersParent.Get()) {
    // Appends to the blockers already listed rather than replacing them.
    for (engine::SceneObject* child : parent->Children()) m_raycastBlockers.emplace_back(child);
  }
}

void UIHintsBase::OnBeginStep(const std::string& a_step) {
  for (const engine::Ref<engine::SceneObject>& blocker : m_raycastBlockers) {
    // The loop goes on after a match, so several blockers may share one step's name.
    if (engine::SceneObject* object = blocker.Get(); object && object->Name() == a_step) object->SetActive(true);
  }
}

void UIHintsBase::OnStepComplete(const std::string& /*a_step*/) {
  if (UIHintPointer* drag = m_dragAndDropPointer.Get()) drag->Toggle(false, engine::Vec3{}, engine::Vec3{});
  // The typed empty Ref selects the aim overload and clears the stored aim.
  if (UIHintPointer* click = m_clickPointer.Get()) click->Toggle(false, engine::Ref<engine::SceneObject>());
  for (const engine::Ref<engine::SceneObject>& blocker : m_raycastBlockers) {
    if (engine::SceneObject* object = blocker.Get()) object->SetActive(false);
  }
}

void UIHintsBase::DragAndDropPointer(const engine::Vec3& a_from, const engine::Vec3& a_to) {
  if (UIHintPointer* drag = m_dragAndDropPointer.Get()) drag->Toggle(true, a_from, a_to);
}

void UIHintsBase::ClickPointer(const engine::Ref<engine::SceneObject>& a_aim) {
  if (UIHintPointer* click = m_clickPointer.Get()) click->Toggle(true, a_aim);
}

}  // namespace game
