#pragma once
// The tween engine's inner objects: a node is one running tween (a leaf that drives a value,
// or a sequence of nodes). Callers use the Tween and Sequence handles of tween.h; this header
// is for the engine's own tween code.
//
// Time of a node: its clock starts at 0 when it is created; the first `delay` seconds pass
// before it begins (captures its start values and raises its start callback); then it plays
// `loops` rounds of `duration` seconds (forward, or back and forth for yoyo loops) and
// completes. The manager owns top-level nodes; a sequence owns its children.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenNode : public std::enable_shared_from_this<TweenNode> {
 public:
  virtual ~TweenNode() = default;

  // Settings (changed through the handles before or while the node runs).
  double delay = 0.0;
  double duration = 0.0;
  int loops = 1;  // -1 endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  ObjectId target;  // null: tied to no object
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // State.
  double elapsed = 0.0;     // own clock, delay included (top-level nodes)
  double lastTime = -1.0;   // time of the last GoTo, -1 before the first
  bool began = false;
  bool completed = false;
  bool killed = false;
  bool paused = false;
  TweenNode* parent = nullptr;  // the sequence that owns this node
  int round = -1;               // round of the last GoTo, -1 before the first

  bool IsEndless() const { return loops < 0; }
  // Delay plus every loop; infinite for endless nodes.
  double TotalSpan() const;
  bool TargetGone() const { return !target.IsNull() && !ObjectRegistry::IsAlive(target); }
  bool IsActive() const { return !killed && !completed; }

  // Moves the node to a_time on its own clock and applies the value of that moment.
  // Raises start once, update on each move and complete when the end is reached going
  // forward. A node whose target has been destroyed is killed here without callbacks.
  void GoTo(double a_time, bool a_forward = true);
  // Kills the node, first moving it to its end (its last loop's end for endless ones) when
  // a_complete, which raises the callbacks it has not raised yet.
  void Kill(bool a_complete);
  // Sets a node back to its state at time 0, keeping the start values it captured, so that
  // it can play again (a sequence that restarts its rounds rewinds its children).
  virtual void Rewind();

 protected:
  // Called when a restarting node enters a new round, after the old round was finished.
  virtual void OnNewRound() {}
  // Captures start values when the node begins.
  virtual void OnBegin() {}
  // Applies the state at a_loopTime in [0, duration] of one round.
  virtual void Render(double a_loopTime, bool a_forward) = 0;
  virtual void OnKilled() {}
};

// A node that drives one value: its apply function gets the eased progress in [0, 1]
// (outside it for back eases); its begin function captures the value to start from.
class LeafTween final : public TweenNode {
 public:
  std::function<void()> begin;
  std::function<void(float)> apply;

 protected:
  void OnBegin() override;
  void Render(double a_loopTime, bool a_forward) override;
};

// A timeline of nodes and callbacks. Children begin when the timeline reaches them, so a
// tween appended after another starts from the value the first one left.
class SequenceNode final : public TweenNode {
 public:
  struct Item {
    double start = 0.0;
    std::shared_ptr<TweenNode> node;  // null for a callback
    std::function<void()> callback;
  };

  // False (with an error logged) once the sequence has begun, or for a node that already
  // belongs to a sequence or has begun.
  bool Insert(double a_at, const std::shared_ptr<TweenNode>& a_node);
  bool InsertCallback(double a_at, std::function<void()> a_callback);
  // Moves the end (and so the next append) by a_seconds.
  bool AppendInterval(double a_seconds);
  double End() const { return m_end; }
  double LastStart() const { return m_lastStart; }
  void Rewind() override;

 protected:
  void Render(double a_loopTime, bool a_forward) override;
  void OnKilled() override;

 private:
  void OnNewRound() override;
  bool CanChange() const;
  std::vector<Item> m_items;
  double m_end = 0.0;
  double m_lastStart = 0.0;
  double m_lastRender = -1.0;
};

}  // namespace engine
