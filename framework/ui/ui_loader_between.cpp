/*
 * The static calls look up the screen with Find and start one of the routines on it. A routine
 * starts its fade through FadeTo, waits for m_timeToShowHide and then calls back. The fade and the
 * wait run separately, so a missing group skips the fade but not the callback.
 */
#include "framework/ui/ui_loader_between.h"

#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"
#include "platform/engine/tween/tweens.h"

namespace Ferrule {

void UILoaderBetween::OnCreate() {
  if (m_timeToShowHide <= 0.0f) m_timeToShowHide = 0.5f;
  if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::UiGroup>();
  // As the last sibling the screen is drawn over the others.
  Owner().SetAsLastSibling();
}

UILoaderBetween* UILoaderBetween::Find(const Callback& a_fallback) {
  // The search includes inactive objects because HideRoutine leaves the screen inactive; it is
  // activated below before a routine starts on it.
  UILoaderBetween* loader = engine::FindObjectOfType<UILoaderBetween>(true);
  if (!loader) {
    engine::Log::Error("Unable to find UILoaderBetween object on the scene!");
    if (a_fallback) a_fallback();
    return nullptr;
  }
  loader->Owner().SetActive(true);
  return loader;
}

void UILoaderBetween::Show(Callback a_finishCallback) {
  // Find only reads the callback and runs it when no screen exists; the move happens only when one
  // does. Either way the callback runs from one place, not both.
  if (UILoaderBetween* loader = Find(a_finishCallback)) loader->StartRoutine(loader->ShowRoutine(std::move(a_finishCallback)));
}

void UILoaderBetween::Hide(Callback a_finishCallback) {
  if (UILoaderBetween* loader = Find(a_finishCallback)) loader->StartRoutine(loader->HideRoutine(std::move(a_finishCallback)));
}

void UILoaderBetween::ShowHide(Callback a_actionBetween) {
  if (UILoaderBetween* loader = Find(a_actionBetween)) loader->StartRoutine(loader->ShowHideRoutine(std::move(a_actionBetween)));
}

void UILoaderBetween::FadeTo(float a_alpha) {
  m_fadeTween.Kill();
  engine::UiGroup* group = m_canvasGroup.Get();
  if (!group) return;
  const engine::Ref<engine::UiGroup> live(group);
  // The getter supplies the current alpha, so a fade that replaces another goes on from the level
  // reached.
  m_fadeTween = engine::Tweens::To(
      group, [live] { return live->Alpha(); }, [live](float a_alpha) { live->SetAlpha(a_alpha); }, a_alpha,
      m_timeToShowHide);
}

engine::Routine UILoaderBetween::ShowRoutine(Callback a_finishCallback) {
  FadeTo(1.0f);
  co_await engine::WaitForRealSeconds(m_timeToShowHide);
  if (a_finishCallback) a_finishCallback();
}

engine::Routine UILoaderBetween::HideRoutine(Callback a_finishCallback) {
  FadeTo(0.0f);
  co_await engine::WaitForRealSeconds(m_timeToShowHide);
  // Deactivating ends this routine at its next wait; the callback still runs first.
  Owner().SetActive(false);
  if (a_finishCallback) a_finishCallback();
}

engine::Routine UILoaderBetween::ShowHideRoutine(Callback a_actionBetween) {
  // Empty callbacks turn both helpers into plain timed steps around the action: with 0.5 s each,
  // the action runs at about 0.5 s and the hide begins once it returns.
  co_await ShowRoutine({});
  if (a_actionBetween) a_actionBetween();
  co_await HideRoutine({});
}

}  // namespace Ferrule
