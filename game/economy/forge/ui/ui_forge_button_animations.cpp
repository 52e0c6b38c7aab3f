/*
 * Builds a there-and-back tween for the scan line and the glow, and keeps its handle in
 * m_animationSequence, which decides whether Play may start. Completion and disabling both reset
 * that handle and IsPlaying.
 */
#include "game/economy/forge/ui/ui_forge_button_animations.h"

#include "platform/engine/core/transform.h"
#include "platform/engine/log/log.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"

namespace game {

void UIForgeButtonAnimations::OnEnable() {
  PutScanLineAtRest();
  IsPlaying = false;
}

void UIForgeButtonAnimations::OnDisable() {
  // A sweep cut short calls nobody back; the next enable starts from rest.
  if (m_animationSequence.IsActive()) m_animationSequence.Kill();
  m_animationSequence = engine::Sequence();
  IsPlaying = false;
}

void UIForgeButtonAnimations::PutScanLineAtRest() {
  if (engine::SceneObject* line = m_scanLine.Get()) line->GetTransform().SetLocalPosition(m_scenLineIdleLocation);
}

void UIForgeButtonAnimations::Play(std::function<void(bool)> a_onCompleteCallback) {
  if (m_animationSequence.IsActive()) {
    engine::Log::Error("Animation is still playing!", this);
    if (a_onCompleteCallback) a_onCompleteCallback(false);
    return;
  }
  IsPlaying = true;
  const float duration = m_scanLineAnimationDuration;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetTarget(this);
  if (engine::SceneObject* line = m_scanLine.Get()) {
    sequence.Insert(0.0f, engine::Tweens::LocalMove(line->GetTransform(), m_scanLineBottomLocation, duration));
    // The way back starts where the way down ends: with a duration of 0.5 the line sinks from 0 to
    // 0.5 s and returns from 0.5 to 1 s, in step with the glow.
    sequence.Insert(duration, engine::Tweens::LocalMove(line->GetTransform(), m_scenLineIdleLocation, duration));
  }
  if (engine::Image* glow = m_glowImage.Get()) {
    sequence.Insert(0.0f, engine::Tweens::Fade(glow, kGlowPeakAlpha, duration));
    sequence.Insert(duration, engine::Tweens::Fade(glow, 0.0f, duration));
  }
  // Keeps the sequence at least two durations long when there is nothing to move.
  sequence.InsertCallback(2.0f * duration, [] {});
  // The handle and the flag are reset before the callback runs, so the callback may call Play
  // again without being refused as still playing.
  sequence.OnComplete([this, callback = std::move(a_onCompleteCallback)] {
    m_animationSequence = engine::Sequence();
    PutScanLineAtRest();
    IsPlaying = false;
    if (callback) callback(true);
  });
  m_animationSequence = sequence;
}

}  // namespace game
