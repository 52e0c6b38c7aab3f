/*
 * Passes clicks to a callback and animates a button between two looks. BeginPlay stores the
 * callback and subscribes to the engine button; EndPlay ends that link but keeps the callback.
 * SetActive works apart from both: it only starts tweens on whichever parts are set.
 */
#include "game/core/ui/menu/ui_menu_button.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIMenuButton::BeginPlay(ClickCallback a_clickCallback) {
  m_clickCallback = std::move(a_clickCallback);
  m_button = GetComponent<engine::Button>();
  if (engine::Button* button = m_button.Get()) button->e_onClick.Add(this, &UIMenuButton::OnClick);
}

void UIMenuButton::EndPlay() {
  if (engine::Button* button = m_button.Get()) button->e_onClick.Clear();
}

void UIMenuButton::OnClick() {
  // Calling an empty std::function throws, so a button without a callback ignores its click.
  if (m_clickCallback) m_clickCallback(panelType);
}

void UIMenuButton::SetActive(bool a_on) {
  const float duration = a_on ? m_inOutAnimationDuration.x : m_inOutAnimationDuration.y;
  if (engine::SceneObject* part = m_transformMe.Get()) {
    engine::Transform& transform = part->GetTransform();
    // Ends the earlier animation first, so that old and new tweens do not drive the same transform
    // at once.
    engine::Tweens::Kill(transform);
    engine::Tweens::Scale(transform, a_on ? m_activeInactiveScales.x : m_activeInactiveScales.y, duration);
    engine::Tweens::LocalMoveY(transform, a_on ? m_activeInactiveYPos.x : m_activeInactiveYPos.y, duration);
  }
  if (engine::SceneObject* background = m_background.Get()) {
    // Takes effect at once, unlike the tweens: on deactivation the highlight disappears
    // immediately and its scale changes unseen.
    background->SetActive(a_on);
    engine::Transform& transform = background->GetTransform();
    engine::Tweens::Kill(transform);
    engine::Tweens::Scale(transform, a_on ? m_backgroundInOutScale.x : m_backgroundInOutScale.y, duration);
  }
  if (engine::Label* title = m_title.Get()) {
    engine::Tweens::Kill(title);
    engine::Tweens::Fade(title, a_on ? 1.0f : 0.0f, duration);
  }
}

}  // namespace game
