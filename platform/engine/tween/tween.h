#pragma once
// Tween and Sequence: handles to running tweens, made by the functions of tweens.h.
//
// A handle is weak: it reads as inactive once its tween completed or was killed, and every
// call on an inactive handle does nothing. Settings may be chained right after creation:
//   Tweens::LocalMove(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
// A tween begins in the first tween pass of a frame after it was made (a tween made during
// a frame's scripts is advanced by that whole frame), after its delay.

#include <functional>
#include <memory>

#include "platform/engine/tween/tween_node.h"

namespace engine {

class Object;

class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenNode>& a_node) : m_node(a_node) {}

  // Neither completed nor killed.
  bool IsActive() const;
  // Active, not paused and past its delay.
  bool IsPlaying() const;
  explicit operator bool() const { return IsActive(); }

  Tween& SetDelay(float a_seconds);
  Tween& SetEase(Ease a_ease);
  // a_count rounds (-1: endless); yoyo rounds play back and forth.
  Tween& SetLoops(int a_count, LoopType a_type = LoopType::Restart);
  // Runs on real time, regardless of the time scale.
  Tween& SetUnscaled(bool a_unscaled = true);
  // Ties the tween to an object: it dies quietly with it and Tweens::Kill(object) finds it.
  Tween& SetTarget(const Object* a_target);
  Tween& OnStart(std::function<void()> a_callback);
  Tween& OnUpdate(std::function<void()> a_callback);
  Tween& OnComplete(std::function<void()> a_callback);

  // Stops the tween; with a_complete it first jumps to its end and raises its completion.
  void Kill(bool a_complete = false);
  void Pause();
  void Play();

  // One round, without the delay.
  float Duration() const;
  // Seconds on the tween's clock, delay included.
  float Elapsed() const;

  std::shared_ptr<TweenNode> Node() const { return m_node.lock(); }

 protected:
  std::weak_ptr<TweenNode> m_node;
};

// A timeline of tweens and callbacks; it may be built only before it begins. A tween added
// to a sequence is driven by it from then on (its own delay counts inside the timeline).
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceNode>& a_node) : Tween(a_node) {}

  // After everything added so far.
  Sequence& Append(const Tween& a_tween);
  // At the start of the last tween appended or inserted.
  Sequence& Join(const Tween& a_tween);
  Sequence& Insert(float a_at, const Tween& a_tween);
  Sequence& AppendInterval(float a_seconds);
  Sequence& AppendCallback(std::function<void()> a_callback);
  Sequence& InsertCallback(float a_at, std::function<void()> a_callback);

 private:
  std::shared_ptr<SequenceNode> SequenceNodePtr() const;
};

}  // namespace engine
