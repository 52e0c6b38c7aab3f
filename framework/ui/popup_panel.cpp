/*
 * Both phases follow one pattern: the start step launches the tweens and gives a single completion
 * callback to the one that lasts longest, and that callback reports the end of the phase to Panel.
 * InnerCGroup ignores clicks from the start of a show until its finish, and again from the start
 * of a close, so no button inside reacts in mid-animation.
 */
#include "framework/ui/popup_panel.h"

#include "framework/pool/pool_extension_methods.h"
#include "platform/engine/routines/delayed_calls.h"
#include "platform/engine/tween/tweens.h"

namespace Ferrule {
namespace {

// A callback that reaches the panel only while it lives.
template <class P>
std::function<void()> WhileAlive(P* a_panel, void (P::*a_step)()) {
  // The callback keeps a Ref instead of the bare pointer, so a tween or delayed call that ends
  // after the panel is destroyed finds null and does nothing.
  return [panel = engine::Ref<P>(a_panel), a_step] {
    if (P* live = panel.Get()) (live->*a_step)();
  };
}

}  // namespace

void PopupPanel::StartHook() {
  if (engine::Button* button = CloseButton.Get()) button->e_onClick.Add(this, &PopupPanel::CloseFromButton);
}

void PopupPanel::DestructionHook() {
  // The punch and shrink are registered under the transform and the fades under the image, so each
  // target needs its own Kill.
  if (engine::UiRect* rect = ScalableRect.Get()) engine::Tweens::Kill(rect->GetTransform());
  if (engine::Image* background = Background.Get()) engine::Tweens::Kill(background);
}

void PopupPanel::OnShowStart() {
  Owner().SetActive(true);
  if (engine::UiGroup* group = InnerCGroup.Get()) group->SetBlocksRaycasts(false);
  if (engine::Image* background = Background.Get()) {
    // Starting from clear makes the fade run from 0 to BackgroundAlpha. Its 0.3 s fit inside the
    // 0.5 s of the punch or wait, so it carries no completion callback.
    background->SetColor(background->GetColor().WithAlpha(0.0f));
    const engine::Ref<engine::Image> image(background);
    engine::Tweens::Fade(
        background, [image] { return image->GetColor(); }, [image](engine::Color a_c) { image->SetColor(a_c); },
        BackgroundAlpha, 0.3f)
        .SetUnscaled();
  }
  // P is named as Panel because the inherited method's pointer belongs to a base class, while this
  // is a PopupPanel pointer; deduction would find two different types.
  auto finish = WhileAlive<Panel>(this, &PopupPanel::EndShowAnimation);
  if (engine::UiRect* rect = ScalableRect.Get()) {
    // A close leaves x and y at 0, so a panel that is shown again needs its full scale back before
    // the punch.
    rect->GetTransform().SetLocalScale(engine::Vec3::One());
    engine::Tweens::PunchScale(rect->GetTransform(), {0.2f, 0.2f, 0.0f}, 0.5f, 3, 1.0f).SetUnscaled().OnComplete(finish);
  } else {
    engine::DelayedCalls::After(*this, 0.5f, finish);
  }
}

void PopupPanel::OnShowFinish() {
  if (engine::UiGroup* group = InnerCGroup.Get()) group->SetBlocksRaycasts(true);
  Panel::OnShowFinish();
}

void PopupPanel::OnCloseStart() {
  if (engine::UiGroup* group = InnerCGroup.Get()) group->SetBlocksRaycasts(false);
  engine::UiRect* rect = ScalableRect.Get();
  // A punch still running would fight the shrink over the same scale.
  if (rect) engine::Tweens::Kill(rect->GetTransform());
  engine::Image* background = Background.Get();
  auto finish = WhileAlive<Panel>(this, &PopupPanel::EndCloseAnimation);
  if (background) {
    const engine::Ref<engine::Image> image(background);
    engine::Tweens::Fade(
        background, [image] { return image->GetColor(); }, [image](engine::Color a_c) { image->SetColor(a_c); }, 0.0f,
        0.6f)
        .SetUnscaled()
        .OnComplete(finish);
  }
  if (rect) {
    engine::Tween shrink =
        engine::Tweens::Scale(rect->GetTransform(), {0.0f, 0.0f, 1.0f}, 0.4f).SetEase(engine::Ease::InBack).SetUnscaled();
    // Without a background to fade, the shrink ends the close.
    if (!background) shrink.OnComplete(finish);
  }
  Panel::OnCloseStart();
  // With nothing to animate the close ends here, after Panel::OnCloseStart, so the base sees the
  // start of a close before its end.
  if (!background && !rect) finish();
}

void PopupPanel::OnCloseFinish() {
  // The base finishes while the object is still there; destroying or deactivating it comes last.
  Panel::OnCloseFinish();
  if (DeleteOnClose) {
    PoolExtensionMethods::ADestroy(&Owner());
  } else {
    Owner().SetActive(false);
  }
}

}  // namespace Ferrule
